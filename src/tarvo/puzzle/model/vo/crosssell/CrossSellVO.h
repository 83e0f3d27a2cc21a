#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/Json.h"
#include "tarvo/puzzle/model/services/parser/IParsableJSON.h"
#include "tarvo/puzzle/model/vo/crosssell/BannerVO.h"

namespace tarvo::puzzle {

// The cross-sell server's reply: the banners the carrousel shows, in reply order, and
// the notifications, whose pictures are fetched with them and shown nowhere.
class CrossSellVO : public IParsableJSON {
public:
    std::vector<std::shared_ptr<BannerVO>> crossSellArrayBanners;
    std::vector<std::shared_ptr<BannerVO>> crossSellArrayNotifications;

    // From "result": a missing or mistyped list counts as empty, and an entry that is no
    // usable banner is left out. False for a reply without a "result" object, which is
    // dropped like a failed request.
    bool parseJSON(const platform::runtime::Json::Value& o) override;
};

}  // namespace tarvo::puzzle
