// Opens every link and shared picture the game offers, and tells the player, with the link's address or the
// picture's place, when no program could open it.
#pragma once

#include <string>

#include "framework/popup/DefaultPopup.h"
#include "platform/Launcher.h"

namespace solvanta {

class Text;

class LinkPopup : public DefaultPopup {
public:
    // The popup opens once the link is known to have failed; the player may have gone on meanwhile.
    static void Open(const std::string& url);
    static void Share(const platform::Launcher::Shared& shared);

    // What a player types to get there: the page, or the mailbox of a mail.
    static std::string ShownAddress(const std::string& url);

    void Bind(Binder& bind) override;
    void SetAddress(const std::string& url);

private:
    static Ref<LinkPopup> Show();
    void SetPicture(const platform::Path& file);

    Ref<Text> title;
    Ref<Text> message;
    Ref<Text> address;
};

}  // namespace solvanta
