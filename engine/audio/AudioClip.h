#pragma once
// A loaded sound as the game holds it: the device's decoded data and the name it was loaded by.

#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioClip {
  public:
    AudioClip(std::shared_ptr<SoundData> data, std::string name)
        : data_(std::move(data)), name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    float length() const { return data_ ? data_->length() : 0.0f; }  // seconds
    const SoundData* data() const { return data_.get(); }

  private:
    std::shared_ptr<SoundData> data_;
    std::string name_;
};

}  // namespace engine
