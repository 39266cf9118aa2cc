#pragma once
// Starts the social-network client when the first scene is made: reports the app's activation
// at once when the client is already initialised, otherwise after it has initialised (or says
// on stderr that it could not). Nothing else in the game uses that client.

#include "engine/core/Component.h"

class SocialSignInStarter : public engine::Component {
  protected:
    void Awake() override;
};
