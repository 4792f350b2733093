// A row of coloured cards, for trying out a cover flow's settings: the template coverflow/Demo.
#pragma once

#include "lobby/coverflow/UICollectionView.h"

namespace solvanta {
class Image;
class Text;
}  // namespace solvanta

namespace solvanta::CoverFlow {

class UGUICell final : public UICoverflowCellBase {
public:
    struct UGUICellData {
        Color MainColor;
    };

    void Bind(Binder& bind) override;
    std::string CellName() const override { return "UGUICell"; }
    void SetData(const std::any& data) override;
    void CurrentFocused(bool isFocused) override;

private:
    void OnCreate() override { defaultSortingOrder = Self().order.value_or(0); }

    Ref<Text> textForTest;
    Ref<Image> image;
    int defaultSortingOrder = 0;
};

class TestFlows final : public Component {
public:
    int m_numberOfCells = 10;

    void Bind(Binder& bind) override;

private:
    void Start() override;

    Ref<UICollectionView> m_coverFlow;
    std::vector<Color> m_colourData;
    int m_groupSizes = 10;  // How many neighbours share a colour.
};

}  // namespace solvanta::CoverFlow
