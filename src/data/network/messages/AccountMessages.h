// The requests and replies of start-up: version, device and login.
#pragma once

#include "data/network/NetMessage.h"
#include "data/player/UserInfoContainer.h"
#include "data/tables/GameInfoContainer.h"

namespace solvanta::TWGFramework::Network {

// Defaults on all fields let the failure rule of the version check build a record that names one
// field and leaves the rest at zero or empty.
struct VersionData {
    int version = 0;
    int force_update = 0;
    std::string title;
    std::string message;
    std::string link;
    int lang_en_ver = 0;
    int bundle_ver = 0;
    int bundle_ver_intergrated = 0;
    RECORD_FIELDS(version, force_update, title, message, link, lang_en_ver, bundle_ver,
                  bundle_ver_intergrated)
};
using Net_CheckVersion_Result = Net_Result<VersionData>;

struct Net_CheckVersion {
    // Names no delivery, unlike the must-send routes of the episodes, so the default of NetRoute
    // applies.
    static constexpr NetRoute Route{"Net_CheckVersion", "/auth/version", Enum_NetMessageType::check_version};
    using Reply = Net_CheckVersion_Result;

    std::string locale = "en";
    RECORD_FIELDS(locale)
};

// is_new decides what the caller hears: true passes on ca_uid, false gives the restart answer and
// leaves ca_uid unused.
struct AuthDeviceData {
    bool is_new = false;
    std::string ca_uid;
    RECORD_FIELDS(is_new, ca_uid)
};
using Net_AuthDevice_Result = Net_Result<AuthDeviceData>;

struct Net_AuthDevice : NoFields {
    static constexpr NetRoute Route{"Net_AuthDevice", "/auth/device", Enum_NetMessageType::auth_device};
    using Reply = Net_AuthDevice_Result;
};

struct Net_Login_Result : Net_Result<UserInfoContainer> {
    // Stands beside data, not inside it, so a login can bring the player without the tables or the
    // tables without the player. IsComplete looks at the player alone: no data passes, data with
    // an empty id does not.
    std::optional<GameInfoContainer> game_spec;
    RECORD_FIELDS_AFTER(Net_Result, game_spec)

    // The hub keeps its own records for missing ones, but would take a container without a player as zeros.
    bool IsComplete() const { return !data || !data->GetCAUID().empty(); }
    std::string ToString() const;
};

struct Net_Login {
    static constexpr NetRoute Route{"Net_Login", "/auth/login", Enum_NetMessageType::login};
    using Reply = Net_Login_Result;

    std::string adID;
    std::string fb_uid;
    RECORD_FIELDS(adID, fb_uid)
};

}  // namespace solvanta::TWGFramework::Network
