#pragma once

#include <string_view>

#include "engine/core/callback.h"

namespace recess {

/// Values that tune a game from outside. The local provider reads them from "remote" in the settings.
class RemoteSettingsService {
public:
    virtual ~RemoteSettingsService() = default;

    /// `OnUpdated({this, &Tuned::ReadLimit})`: called whenever values arrive. If there are some already it is called
    /// at once, since a component made during a frame takes its first frame before the next pause.
    virtual void OnUpdated(Callback<> subscriber) = 0;
    virtual bool Has(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
};

/// The provider of this run.
RemoteSettingsService& RemoteSettings();

}
