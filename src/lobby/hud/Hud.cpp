// WAITING: the HUD's bodies follow with the lobby scene.
#include "engine/scene/Object.h"
#include "lobby/LobbyScene.h"
#include "lobby/hud/UILobbyMain.h"
#include "lobby/hud/UILobbyStartButton.h"
#include "lobby/hud/UITopUIGroupInfo.h"

namespace solvanta {

// Looks the lobby up anew at each call and keeps no reference, so there is nothing to reset when
// the scene changes.
Ref<UILobbyMain> UILobbyMain::Instance() {
    return FindOfType<UILobbyMain>();
}
void UILobbyMain::UpdateTopUIInfo() {}
void UILobbyMain::UpdateCashInfo() {}
void UILobbyMain::PlayJewelObtainEffect(int) {}
void UILobbyMain::Bind(Binder&) {}
void UILobbyMain::OnCreate() {}
void UILobbyMain::HideObjects() {}
void UILobbyMain::ShowObjects(bool) {}
void UILobbyMain::SetButtonsEnabled(bool) {}
// False means that no coins are in flight, so a caller need not wait for a count.
bool UILobbyMain::CheckAndShowCoinEffect() {
    return false;
}
Ref<UITopUIGroupInfo> UITopUIGroupInfo::Instance() {
    // The empty reference takes callers down their path without a top bar:
    // CheckScreenShotButtonActive, for one, then leaves the capture button alone.
    return {};
}
void UITopUIGroupInfo::TopUI_UpFront() {}
void UITopUIGroupInfo::TopUI_Restore() {}
void UITopUIGroupInfo::setCaptureButtonActive(bool) {}
void UITopUIGroupInfo::UpdateInfo() {}
void UITopUIGroupInfo::Bind(Binder&) {}
void UITopUIGroupInfo::OnCreate() {}
void UILobbyStartButton::Bind(Binder&) {}
void UILobbyStartButton::Start() {}
void UILobbyStartButton::RemoveSTMTimer() {}
void UILobbyStartButton::ShowStartButtonArrow() {}
void UILobbyStartButton::HideStartButtonArrow() {}

}  // namespace solvanta
