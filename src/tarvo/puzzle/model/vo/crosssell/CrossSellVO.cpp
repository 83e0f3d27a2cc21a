/*
 * Unpacks the "result" object of a reply into two banner lists through one helper, which keeps the
 * reply's order and skips entries the parser returns as null.
 */
#include "tarvo/puzzle/model/vo/crosssell/CrossSellVO.h"

#include "tarvo/puzzle/model/services/parser/Parser.h"

namespace tarvo::puzzle {

using platform::runtime::Json;

namespace {
std::vector<std::shared_ptr<BannerVO>> banners(const Json::Value& result, const char* key) {
    std::vector<std::shared_ptr<BannerVO>> list;
    const Json::Value* entries = Json::array(result, key);
    if (!entries) return list;
    for (const auto& entry : *entries)
        if (auto banner = Parser::parseJSON<BannerVO>(entry)) list.push_back(std::move(banner));
    return list;
}
}  // namespace

bool CrossSellVO::parseJSON(const Json::Value& o) {
    const Json::Value* result = Json::object(o, "result");
    // Returning before either assignment leaves the lists of an earlier reply as they were.
    if (!result) return false;
    crossSellArrayBanners = banners(*result, "banners");
    crossSellArrayNotifications = banners(*result, "notifications");
    return true;
}

}  // namespace tarvo::puzzle
