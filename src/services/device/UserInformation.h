// Who the player is to the maker's SDKs: an account id and a device id. An empty id is not set.
#pragma once

#include <string>

#include "data/state/DefineValues.h"

namespace solvanta::Halvex::UserId {

class IUserInformation {
public:
    std::string UserId;
    std::string PUserId;

    bool IsUserIdValid() const { return !UserId.empty(); }
    bool IsPUserIdValid() const { return !PUserId.empty(); }
};

class UserInformation : public IUserInformation {
public:
    explicit UserInformation(std::string userId = {}, std::string pUserId = {})
        : IUserInformation{std::move(userId), std::move(pUserId)} {}
};

class DefaultUserInformation : public UserInformation {
public:
    DefaultUserInformation()
        : UserInformation(DefineValues::DeviceUniqueID(), DefineValues::DeviceUniqueID()) {}
};

}  // namespace solvanta::Halvex::UserId
