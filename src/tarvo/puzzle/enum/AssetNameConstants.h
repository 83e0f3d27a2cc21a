/*
 * Gives each texture, atlas and font name one compile-time constant, so a mistyped name fails to
 * compile instead of failing at lookup. The constants fall into two groups: names that stand
 * outside the homepage list, then the 72 that HOMEPAGE_ATLAS_NAMES repeats in declaration order
 * for code that needs to walk them. They are plain C strings, so == between two of them compares
 * addresses; compare through std::string or std::string_view to compare the text.
 */
#pragma once

#include <array>

namespace tarvo::puzzle {

// The bare names under which the asset registry files its textures and fonts.
struct AssetNameConstants {
    // From here to FONT_GEORGIAITALICBOLD the names are not in HOMEPAGE_ATLAS_NAMES, so code that
    // walks that list does not meet them. This one has the ATLAS_ prefix all the same, because it
    // names the atlas itself and not an entry in it.
    static constexpr const char* ATLAS_ID_HOMEPAGE = "homepage";
    static constexpr const char* ATF_WOOD_PATTERN = "BgWoodPattern";
    static constexpr const char* LOADER_IMAGE = "LoaderImage";
    // The two splash names are separate entries, and nothing here picks between them: the caller
    // has to choose.
    static constexpr const char* SPLASH_PAGE = "SplashPage";
    static constexpr const char* SPLASH_PAGE_ANDROID = "SplashPageAndroid";
    // Ubuntu has a regular and a bold name, while Georgia also has italic and bold italic; there
    // is no italic Ubuntu name to ask for.
    static constexpr const char* FONT_UBUNTUREGULAR = "UbuntuRegular";
    static constexpr const char* FONT_UBUNTUBOLD = "UbuntuBold";
    static constexpr const char* FONT_GEORGIAREGULAR = "GeorgiaRegular";
    static constexpr const char* FONT_GEORGIABOLD = "GeorgiaBold";
    static constexpr const char* FONT_GEORGIAITALIC = "GeorgiaItalic";
    static constexpr const char* FONT_GEORGIAITALICBOLD = "GeorgiaItalicBold";

    // The homepage atlas names start here and end with ATLAS_BIG_ICON_WHITE_LOCK. A new one needs
    // three edits: the constant, its entry in HOMEPAGE_ATLAS_NAMES and the array size, for example
    // 72 to 73. An entry too many does not compile, but a size larger than the list does, and
    // leaves null pointers at the end.
    static constexpr const char* ATLAS_CLOSE_BUTTON = "close_button";
    // This name and BLACK_BACKGROUND_9SLICE have no ATLAS_ prefix and are in camel case, yet both
    // belong to the homepage list. The prefix is therefore no test of membership.
    static constexpr const char* GREY_BACKGROUND_9SLICE = "greyBackground9";
    static constexpr const char* ATLAS_CHECKBOX_ON = "checkbox_on";
    static constexpr const char* ATLAS_CHECKBOX_OFF = "checkbox_off";
    // The pieces button has three textures: one for each state and a separate overlay for the
    // selected state.
    static constexpr const char* ATLAS_PIECES_BUTTON_UNSELECTED = "pieces_button_unselected";
    static constexpr const char* ATLAS_PIECES_BUTTON_SELECTED = "pieces_button_selected";
    static constexpr const char* ATLAS_PIECES_BUTTON_SELECTED_OVERLAY = "pieces_button_selected_overlay";
    // The plain name carries no colour suffix; the three coloured ones add _green, _blue or
    // _purple to it.
    static constexpr const char* ATLAS_TABJE_TEXT = "tabje_text";
    static constexpr const char* ATLAS_TABJE_TEXT_GREEN = "tabje_text_green";
    static constexpr const char* ATLAS_TABJE_TEXT_BLUE = "tabje_text_blue";
    static constexpr const char* ATLAS_TABJE_TEXT_PURPLE = "tabje_text_purple";
    static constexpr const char* ATLAS_WHITE_DIAMOND_PATTERN = "white_diamond_pattern";
    static constexpr const char* ATLAS_MASK_ROUNDED_CORNER = "mask_rounded_corner";
    static constexpr const char* ATLAS_VIGNETTE_TL = "vignette_tl";
    // The spelling "puzzel" is part of the id. Correcting it here alone would ask for a name the
    // atlas does not hold.
    static constexpr const char* ATLAS_PUZZEL_BLOCK_BG = "puzzel_block_bg";
    static constexpr const char* ATLAS_TRAY_SHADOW = "tray_shadow";
    static constexpr const char* ATLAS_BORDER_ON = "border_on";
    static constexpr const char* ATLAS_BORDER_OFF = "border_off";
    static constexpr const char* ATLAS_CLEANUP_ICON = "cleanup_icon";
    // Differs from ATLAS_SIDE_MENU_BG_TILE by the _tray suffix alone, so the two are easy to swap
    // by mistake.
    static constexpr const char* ATLAS_SIDE_MENU_BG_TILE_TRAY = "side_menu_bg_tile_tray";
    static constexpr const char* ATLAS_SLIDER_MENU_ARROW = "slider_menu_arrow";
    // The tray's button, with "tray" in the middle of the name; ATLAS_PUZZLE_SIDE_MENU_BTN is a
    // different entry.
    static constexpr const char* ATLAS_PUZZLE_TRAY_SIDE_MENU_BTN = "puzzle_tray_side_menu_btn";
    static constexpr const char* ATLAS_PUZZLE_SIDE_MENU_BTN = "puzzle_side_menu_btn";
    static constexpr const char* ATLAS_SIDE_MENU_BG_TILE = "side_menu_bg_tile";
    static constexpr const char* ATLAS_PUZZLE_MENU_HOME_LOGO_BTN = "puzzle_menu_home_logo_btn";
    static constexpr const char* ATLAS_PUZZLE_MENU_HINT_BTN = "puzzle_menu_hint_btn";
    static constexpr const char* ATLAS_PUZZLE_MENU_CENTER_BTN = "puzzle_menu_center_btn";
    static constexpr const char* ATLAS_PUZZLE_MENU_HELP_BTN = "puzzle_menu_help_btn";
    static constexpr const char* BLACK_BACKGROUND_9SLICE = "blackBackground9";
    static constexpr const char* ATLAS_BROWN_DIAMOND_PATTERN = "brown_diamond_pattern";
    static constexpr const char* ATLAS_WINPAGE_GIRL = "winpage_girl";
    static constexpr const char* ATLAS_BUTTON_BUY = "button_buy";
    static constexpr const char* ATLAS_BUTTON_DELETE = "button_delete";
    // These three ids begin with "save_game", whereas ATLAS_SAVED_GAME_INFO_ICONS further down
    // begins with "saved_game" and is an entry of its own.
    static constexpr const char* ATLAS_SAVE_GAME_INFO_ICON_PIECE = "save_game_info_icon_piece";
    static constexpr const char* ATLAS_SAVE_GAME_INFO_ICON_TIME = "save_game_info_icon_time";
    static constexpr const char* ATLAS_SAVE_GAME_INFO_ICON_PROGRESS = "save_game_info_icon_progress";
    static constexpr const char* ATLAS_SETTING_BUTTON_ON = "setting_button_on";
    static constexpr const char* ATLAS_SETTING_BUTTON_OFF = "setting_button_off";
    static constexpr const char* ATLAS_LOGO_TARVO = "logo_tarvo";
    static constexpr const char* ATLAS_LOGO_PM = "logo_pm";
    static constexpr const char* ATLAS_PM_VISUAL = "pm_visual";
    static constexpr const char* ATLAS_BUTTON_PELMOR = "button_pelmor";
    // A separate entry from ATLAS_BUTTON_FACEBOOK, whose id spells the word out.
    static constexpr const char* ATLAS_FB_BUTTON_SMALL = "fb_button_small";
    static constexpr const char* ATLAS_PUZZLE_PIECE_WITHOUT_TEXT = "puzzle_piece_without_text";
    static constexpr const char* ATLAS_BUTTON_START = "button_start";
    static constexpr const char* ATLAS_BUTTON_INSTELLINGEN = "button_instellingen";
    static constexpr const char* ATLAS_BUTTON_TARVO = "button_tarvo";
    static constexpr const char* ATLAS_BUTTON_BACK = "button_back";
    static constexpr const char* ATLAS_KNIGHTS_IMAGE = "knights_image";
    static constexpr const char* ATLAS_NOTIFICATION_CIRCLE = "notification_circle";
    static constexpr const char* ATLAS_SOCIAL_BUTTON_ICON_GUY = "social_button_icon_guy";
    static constexpr const char* ATLAS_SOCIAL_BUTTON_ICON_TROPHY = "social_button_icon_trophy";
    static constexpr const char* ATLAS_STACK = "stack";
    static constexpr const char* ATLAS_RIBBON = "ribbon";
    static constexpr const char* ATLAS_SAVED_GAME_INFO_ICONS = "saved_game_info_icons";
    static constexpr const char* ATLAS_SOCIAL_BUTTON_BIG = "social_button_big";
    // Five colours of the same shape: brown, green, yellow, babyblue and purple.
    static constexpr const char* ATLAS_PUZZLE_BGSHAPE_BROWN = "puzzle_bgshape_brown";
    static constexpr const char* ATLAS_PUZZLE_BGSHAPE_GREEN = "puzzle_bgshape_green";
    static constexpr const char* ATLAS_PUZZLE_BGSHAPE_YELLOW = "puzzle_bgshape_yellow";
    static constexpr const char* ATLAS_PUZZLE_BGSHAPE_BABYBLUE = "puzzle_bgshape_babyblue";
    static constexpr const char* ATLAS_PUZZLE_BGSHAPE_PURPLE = "puzzle_bgshape_purple";
    // The saved-game forms add _saved_game to the plain id: "puzzle_bgshape_brown" gives
    // "puzzle_bgshape_brown_saved_game". Four of the five colours have one. Green does not, so
    // building the name by appending the suffix would give an id for green that is not in the
    // list.
    static constexpr const char* ATLAS_PUZZLE_BGSHAPE_BROWN_SAVED_GAME = "puzzle_bgshape_brown_saved_game";
    static constexpr const char* ATLAS_PUZZLE_BGSHAPE_YELLOW_SAVED_GAME = "puzzle_bgshape_yellow_saved_game";
    static constexpr const char* ATLAS_PUZZLE_BGSHAPE_BABYBLUE_SAVED_GAME = "puzzle_bgshape_babyblue_saved_game";
    static constexpr const char* ATLAS_PUZZLE_BGSHAPE_PURPLE_SAVED_GAME = "puzzle_bgshape_purple_saved_game";
    static constexpr const char* ATLAS_BUTTON_BLUE_SMALL = "button_blue_small";
    static constexpr const char* ATLAS_BUTTON_BROWN_SMALL = "button_brown_small";
    static constexpr const char* ATLAS_SETTING_TAB = "setting_tab";
    static constexpr const char* ATLAS_BUTTON_ARROW = "button_arrow";
    static constexpr const char* ATLAS_BUTTON_FACEBOOK = "button_facebook";
    static constexpr const char* ATLAS_BUTTON_EMAIL = "button_email";
    // The last of the homepage names and also the last entry of the array; keeping both in the
    // same order makes a missing entry easy to spot.
    static constexpr const char* ATLAS_BIG_ICON_WHITE_LOCK = "big_icon_white_lock";

    // Every name the homepage atlas must hold.
    static constexpr std::array<const char*, 72> HOMEPAGE_ATLAS_NAMES = {
        ATLAS_CLOSE_BUTTON,
        GREY_BACKGROUND_9SLICE,
        ATLAS_CHECKBOX_ON,
        ATLAS_CHECKBOX_OFF,
        ATLAS_PIECES_BUTTON_UNSELECTED,
        ATLAS_PIECES_BUTTON_SELECTED,
        ATLAS_PIECES_BUTTON_SELECTED_OVERLAY,
        ATLAS_TABJE_TEXT,
        ATLAS_TABJE_TEXT_GREEN,
        ATLAS_TABJE_TEXT_BLUE,
        ATLAS_TABJE_TEXT_PURPLE,
        ATLAS_WHITE_DIAMOND_PATTERN,
        ATLAS_MASK_ROUNDED_CORNER,
        ATLAS_VIGNETTE_TL,
        ATLAS_PUZZEL_BLOCK_BG,
        ATLAS_TRAY_SHADOW,
        ATLAS_BORDER_ON,
        ATLAS_BORDER_OFF,
        ATLAS_CLEANUP_ICON,
        ATLAS_SIDE_MENU_BG_TILE_TRAY,
        ATLAS_SLIDER_MENU_ARROW,
        ATLAS_PUZZLE_TRAY_SIDE_MENU_BTN,
        ATLAS_PUZZLE_SIDE_MENU_BTN,
        ATLAS_SIDE_MENU_BG_TILE,
        ATLAS_PUZZLE_MENU_HOME_LOGO_BTN,
        ATLAS_PUZZLE_MENU_HINT_BTN,
        ATLAS_PUZZLE_MENU_CENTER_BTN,
        ATLAS_PUZZLE_MENU_HELP_BTN,
        BLACK_BACKGROUND_9SLICE,
        ATLAS_BROWN_DIAMOND_PATTERN,
        ATLAS_WINPAGE_GIRL,
        ATLAS_BUTTON_BUY,
        ATLAS_BUTTON_DELETE,
        ATLAS_SAVE_GAME_INFO_ICON_PIECE,
        ATLAS_SAVE_GAME_INFO_ICON_TIME,
        ATLAS_SAVE_GAME_INFO_ICON_PROGRESS,
        ATLAS_SETTING_BUTTON_ON,
        ATLAS_SETTING_BUTTON_OFF,
        ATLAS_LOGO_TARVO,
        ATLAS_LOGO_PM,
        ATLAS_PM_VISUAL,
        ATLAS_BUTTON_PELMOR,
        ATLAS_FB_BUTTON_SMALL,
        ATLAS_PUZZLE_PIECE_WITHOUT_TEXT,
        ATLAS_BUTTON_START,
        ATLAS_BUTTON_INSTELLINGEN,
        ATLAS_BUTTON_TARVO,
        ATLAS_BUTTON_BACK,
        ATLAS_KNIGHTS_IMAGE,
        ATLAS_NOTIFICATION_CIRCLE,
        ATLAS_SOCIAL_BUTTON_ICON_GUY,
        ATLAS_SOCIAL_BUTTON_ICON_TROPHY,
        ATLAS_STACK,
        ATLAS_RIBBON,
        ATLAS_SAVED_GAME_INFO_ICONS,
        ATLAS_SOCIAL_BUTTON_BIG,
        ATLAS_PUZZLE_BGSHAPE_BROWN,
        ATLAS_PUZZLE_BGSHAPE_GREEN,
        ATLAS_PUZZLE_BGSHAPE_YELLOW,
        ATLAS_PUZZLE_BGSHAPE_BABYBLUE,
        ATLAS_PUZZLE_BGSHAPE_PURPLE,
        ATLAS_PUZZLE_BGSHAPE_BROWN_SAVED_GAME,
        ATLAS_PUZZLE_BGSHAPE_YELLOW_SAVED_GAME,
        ATLAS_PUZZLE_BGSHAPE_BABYBLUE_SAVED_GAME,
        ATLAS_PUZZLE_BGSHAPE_PURPLE_SAVED_GAME,
        ATLAS_BUTTON_BLUE_SMALL,
        ATLAS_BUTTON_BROWN_SMALL,
        ATLAS_SETTING_TAB,
        ATLAS_BUTTON_ARROW,
        ATLAS_BUTTON_FACEBOOK,
        ATLAS_BUTTON_EMAIL,
        ATLAS_BIG_ICON_WHITE_LOCK,
    };
};

}  // namespace tarvo::puzzle
