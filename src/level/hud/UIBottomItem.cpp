/*
 * Switches one item button between locked, empty and in stock. ShowLock and ShowCount clear each
 * other's marks, but neither takes the free mark away.
 */
#include "level/hud/UIBottomItem.h"

#include "engine/assets/Binder.h"
#include "engine/ui/Text.h"

namespace solvanta {

void UIBottomItem::Bind(Binder& bind) {
    bind.Field("objUnlock", objUnlock);
    bind.Field("textUnlock", textUnlock);
    bind.Field("objBtnAdd", objBtnAdd);
    bind.Field("objBtnItemCnt", objBtnItemCnt);
    bind.Field("textItemCnt", textItemCnt);
    bind.Field("objBtnFree", objBtnFree);
}

void UIBottomItem::ShowLock(int unlockLevel) {
    objUnlock->SetActive(true);
    textUnlock->SetText(fmt::format("Lv {}", unlockLevel));
    objBtnAdd->SetActive(false);
    objBtnItemCnt->SetActive(false);
}

void UIBottomItem::ShowCount(int count) {
    objUnlock->SetActive(false);
    // Just one of these two shows: 0 gives the add button, 3 gives the number.
    objBtnAdd->SetActive(count <= 0);
    objBtnItemCnt->SetActive(count > 0);
    textItemCnt->SetNumber(count);
}

SOLVANTA_COMPONENT(UIBottomItem);

}  // namespace solvanta
