#pragma once

#include <string>
#include <vector>

#include "platform/wiring/ScopedInstall.h"

namespace tarvo::puzzle {

// Per-deployment values (server addresses, store, social, analytics and push identifiers),
// read from a JSON file in the application directory rather than built into the code.
struct DeploySettings {
    std::string analyticsPropertyId;
    std::string analyticsCollectUrl;
    std::string appStoreId;
    // The app's id as the runtime reports it: its store id on Android.
    std::string applicationId = "com.tarvo.pelmor";
    // The store's address of an app, before the app's store id: what the rating prompt's
    // rate opens.
    std::string storeUrl = "http://127.0.0.1:8765/store/app/";
    std::string facebookAppId;
    std::string pushSenderId;

    // The content server's base address (scheme, host, slash): the catalogue lives below
    // it, and a plain catalogue cache is recognised by holding it.
    std::string contentServer = "http://127.0.0.1:8765/";
    // The catalogue id of the puzzle that a Facebook login unlocks.
    std::string facebookBonusPuzzleId = "pm_bonus_facebook";
    // The seasonal series: its pack and its puzzles.
    std::string seasonalPackId = "pm_nivol_pack";
    std::vector<std::string> seasonalPuzzleIds = {"pm_nivol_01", "pm_nivol_02", "pm_nivol_03"};
    // The 18-character text the key of the older, enciphered catalogue cache is made from.
    std::string cacheCipherKey = "tarvo-pelmor-cache";
    // The base address of the brand's web sites; each regional site lies below it
    // (see BrandSite), e.g. <this>nl/ for the Dutch one.
    std::string brandSite = "http://127.0.0.1:8765/site/";
    // The cross-sell server (scheme and host): the banners and the more-apps page lie below it.
    std::string crossSellServer = "http://127.0.0.1:8765";
    // The public graph address of the social network; a user's picture is at <this><id>/picture.
    std::string facebookGraphUrl = "http://127.0.0.1:8765/graph/";
    // The backend web service's base address (scheme, host, slash): a call's address is
    // this followed by the call path.
    std::string backendServer = "http://127.0.0.1:8765/";
    // The text appended to a request's payload before its digest is taken (15 letters),
    // and the one the device id is salted with and ends in (32 lower-case letters and
    // digits). No built-in values: the shipped settings file holds them.
    std::string backendDigestKey;
    std::string backendDeviceSalt;

    // Missing keys keep their defaults; a missing or unreadable file gives the defaults
    // and an explanation in `error`.
    static DeploySettings load(const std::string& path, std::string& error);
    // The running app's settings; outside an app (tools, tests) the process's own.
    static DeploySettings& current();
    // Makes `settings` the current ones for as long as the handle lives: an app's own.
    static platform::wiring::ScopedInstall<DeploySettings*> install(DeploySettings& settings);

    // Points every server address at one server (a local sample server).
    void useServer(std::string baseUrl);

    // Copies the identifiers that AppConstants exposes.
    void applyToAppConstants() const;
};

}  // namespace tarvo::puzzle
