// A shop that offers the smallest bundle of one item or booster, and closes after the purchase.
#pragma once

#include "levelflow/PopUpForIngame.h"
#include "levelflow/items/ItemBundle.h"
#include "levelflow/items/ItemIcons.h"
#include "services/analytics/AppEventTypes.h"

namespace solvanta {

class Text;

class SingleBundleShop : public PopUpForIngame {
public:
    void Bind(Binder& bind) override;
    void SetData(int iid);
    void Buy();

protected:
    // What the analytics call the jewels spent here.
    virtual Enum_JewelUseType SpendingCategory() const = 0;
    virtual void OnBought();

    ItemBundle bundle;

private:
    ItemIcons iconList;
    Ref<Text> txtTitle;
    Ref<Text> txtDesc;
    Ref<Text> txtItemCount;
    Ref<Text> txtJewel;
};

}  // namespace solvanta
