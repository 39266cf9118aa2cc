#include "game/services/SocialSignInStarter.h"

#include <cstdio>

#include "engine/sdk/Sdk.h"
#include "engine/sdk/SocialSignIn.h"

void SocialSignInStarter::Awake() {
    engine::SocialSignInService& social = engine::Sdk::socialSignIn();
    if (social.isInitialized()) {
        social.ActivateApp();
        return;
    }
    social.Init([] {
        engine::SocialSignInService& s = engine::Sdk::socialSignIn();
        if (s.isInitialized())
            s.ActivateApp();
        else
            std::fprintf(stderr, "social sign-in: the client failed to initialise\n");
    });
}
