/*
 * Tells the player of a newer version and opens its store link. Init needs the fields that Bind
 * connected, and keeps the link for OnOpenStore. The back button is blocked when the opening
 * animation starts and released when the closing one does.
 */
#include "startup/login/ForceUpdatePopup.h"

#include "engine/Prelude.h"
#include "framework/popup/LinkPopup.h"
#include "framework/text/LocalizationText.h"
#include "framework/ui/BackButtonHandler.h"

namespace solvanta {

void ForceUpdatePopup::Bind(Binder& bind) {
    SimplePopup::Bind(bind);
    bind.Field("closeButton", closeButton);
    bind.Field("titleText", titleText);
    bind.Field("contextText", contextText);
    bind.Handler("OnOpenStore", &ForceUpdatePopup::OnOpenStore);
}

void ForceUpdatePopup::Init(bool isForcePopup, std::string_view title, std::string_view context,
                            std::string link) {
    closeButton->SetActive(!isForcePopup);
    titleText->SetText(LocalizationText::GetText(title));
    contextText->SetText(LocalizationText::GetText(context));
    storeURL = std::move(link);
}

void ForceUpdatePopup::OnOpenStore() {
    LinkPopup::Open(storeURL);
}

void ForceUpdatePopup::PlayPopupInAnimation() {
    SimplePopup::PlayPopupInAnimation();
    BackButtonHandler::Instance()->BlockBackButton(true);
}

Tween ForceUpdatePopup::PlayPopupOutAnimation() {
    // Released first, because the return hands the closing animation to the caller.
    BackButtonHandler::Instance()->BlockBackButton(false);
    return SimplePopup::PlayPopupOutAnimation();
}

SOLVANTA_COMPONENT(ForceUpdatePopup);

}  // namespace solvanta
