// Sells the sale's three steps, a free gift and two packages, and opens a bonus box when all are taken.
#pragma once

#include <vector>

#include "framework/popup/DefaultPopup.h"
#include "shop/sale/SaleSpec.h"

namespace solvanta {

class Animator;
class DownloadTexture_Sale;
class PackageView;
class Slider;
class Text;

class PopupSale : public DefaultPopup {
public:
    static constexpr int BonusCoins = 3000;

    void Bind(Binder& bind) override;

    void OnClickFreeItem();
    void OnClickItem1() { BuyStep(1); }
    void OnClickItem2() { BuyStep(2); }
    void OnClickGetBonus();

private:
    void Start() override;

    void InitSaleItem();
    void LoadArtwork();
    void ShowStep(size_t index);
    void BuyStep(size_t index);
    void OnStepTaken(size_t index);

    void CheckItemObject();
    void CheckItemObjectAni();
    void ShowProgress(int stepsTaken);
    Routine SetObject(Ref<Object> obj);
    Routine ShowFinalBox();

    std::vector<ExposeList> buyList;

    Ref<DownloadTexture_Sale> imgTitle;
    Ref<DownloadTexture_Sale> imgBG;
    std::vector<Ref<DownloadTexture_Sale>> imgSymbols;
    std::vector<Ref<DownloadTexture_Sale>> imgItemBgs;

    std::vector<Ref<Object>> itemObjects;   // A panel a step.
    std::vector<Ref<Object>> takenObjects;  // What each leaves behind once taken.
    Ref<Text> freeCoinText;
    // These are for the two paid steps.
    std::vector<Ref<PackageView>> itemViews;
    std::vector<Ref<Text>> priceTexts;
    std::vector<Ref<Text>> saleTagTexts;

    Ref<Slider> processSlider;
    Ref<Text> processText;
    Ref<Object> blockerObject;  // Locks the bonus box.
    Ref<Animator> popupAni;
    Ref<Animator> boxAni;
    Ref<Animator> finalBoxAni;
};

}  // namespace solvanta
