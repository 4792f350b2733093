/*
 * Handles a card's life and its clicks. Activation attaches the card to its owner and shows it,
 * deactivation destroys it, and a click goes out through OnClickEvent together with the card
 * itself, so that the listener can read its Index.
 */
#include "lobby/coverflow/UICoverflowCellBase.h"

#include "engine/assets/Binder.h"
#include "engine/core/Log.h"

namespace solvanta::CoverFlow {

Ref<UICoverflowCellBase> UICoverflowCellBase::CreateCell(const Template& cell) {
    return cell.InstantiateInactive()->Get<UICoverflowCellBase>();
}

void UICoverflowCellBase::Bind(Binder& bind) {
    bind.Handler("OnClick", &UICoverflowCellBase::OnClick);
}

void UICoverflowCellBase::SetActive(bool active, Ref<Object> owner) {
    if (!active) return OnCellDestroy();
    // The parent is set before the card is enabled, so it is never shown outside its row.
    if (owner) Self().SetParent(owner);
    OnCellEnable();
}

void UICoverflowCellBase::OnCellDestroy() {
    IsActive = false;
    Self().Destroy();
}

void UICoverflowCellBase::OnCellEnable() {
    IsActive = true;
    Self().SetActive(true);
}

void UICoverflowCellBase::RaiseClick(CellClickParam param) {
    if (OnClickEvent.IsEmpty()) return;
    Log::Info("click : " + std::to_string(Index));
    OnClickEvent(*this, param);
}

}  // namespace solvanta::CoverFlow
