/*
 * Builds a mailto link from the system info and the player's progress and hands it to LinkPopup,
 * so the game itself sends nothing.
 */
#include "startup/options/SendMailToCS.h"

#include "data/DataManager.h"
#include "engine/Prelude.h"
#include "framework/popup/LinkPopup.h"
#include "platform/AppInfo.h"
#include "platform/Settings.h"
#include "platform/Url.h"
#include "startup/options/SystemInfoText.h"

namespace solvanta {

void SendMailToCS::Bind(Binder& bind) {
    bind.Handler("SendMail", &SendMailToCS::SendMail);
}

void SendMailToCS::SendMail() {
    const std::string subject = fmt::format("[{}] Inquiry Mail", platform::ProductName);
    // The empty lines leave room for the player's text. SystemInfoText ends with a line break, so
    // EpisodeCode starts on its own line.
    const std::string body =
        fmt::format("Please fill in here\n\n\n\n\n\n\n{}EpisodeCode:{} \nLevel:{} \nPC:{} \n\n\n",
                    SystemInfoText(), DataManager::EpisodeProgress().currentEpisodeCode,
                    DataManager::UserInfo().GetCurrentGameLevel(), DataManager::MyInfo().pay_count);
    // Escaped because a raw line break or & in the text would break the link.
    LinkPopup::Open(fmt::format("mailto:{}?subject={}&body={}",
                                Service<platform::Settings>().Get("support_mailbox"),
                                platform::EscapeUrl(subject), platform::EscapeUrl(body)));
}

SOLVANTA_COMPONENT(SendMailToCS);

}  // namespace solvanta
