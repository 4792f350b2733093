// Shows a picture of the sale: the cached copy, else the one shipped with the game, else the server's.
#pragma once

#include "data/content/DownloadTexture.h"

namespace solvanta {

class DownloadTexture_Sale : public DownloadTexture {
public:
    bool SetStreamingFileTexture(const std::string& fileName);

private:
    const char* CacheFolderName() const override { return "SaleTexture"; }
    int CacheVersion() const override { return 1; }
    PictureLimit Limit() const override;
    bool ShowLocalCopy(const std::string& fileName) override;
};

}  // namespace solvanta
