// The base of every card in a cover flow.
#pragma once

#include <any>
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Signal.h"

namespace solvanta {

// A plain tap leaves all of this empty, and only asks for the focus.
struct CellClickParam {
    bool IsConfirmation = false;
    int episodeID = 0;
    int episodeSubID = 0;
};

namespace CoverFlow {

class UICoverflowCellBase : public Component {
public:
    using ClickHandler = Action<UICoverflowCellBase&, CellClickParam>;

    // A new card, not yet active.
    static Ref<UICoverflowCellBase> CreateCell(const Template& cell);

    Signal<UICoverflowCellBase&, CellClickParam> OnClickEvent;
    int Index = 0;
    bool Snap = false;          // The next pass places it without a tween.
    float FlowIndexOffset = 0;  // From the focus, at the last pass.
    bool IsActive = false;
    std::any Data;

    void Bind(Binder& bind) override;

    // Cards are not reused: one that is deactivated is destroyed.
    void SetActive(bool active, Ref<Object> owner = {});

    // The name under which the card's template is registered.
    virtual std::string CellName() const = 0;
    virtual void OnClick() { RaiseClick({}); }
    virtual void SetData(const std::any& data) { Data = data; }
    virtual void OnCellDestroy();
    virtual void OnCellEnable();
    virtual void CurrentFocused(bool /*isFocused*/) {}

protected:
    void RaiseClick(CellClickParam param);
};

}  // namespace CoverFlow
}  // namespace solvanta
