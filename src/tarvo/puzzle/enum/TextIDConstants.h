/*
 * Gives code a checked name for each text id, so that a mistyped id fails to compile. The
 * constants are grouped by the screen that shows the text, and all() returns them in the same
 * order as one list, for code that has to go through the whole table. There are 98 names for 97
 * ids, because two names share one. Adding an id means adding its constant, its entry in all() and
 * one to the array size there.
 */
#pragma once

#include <array>
#include <string_view>

namespace tarvo::puzzle {

// The ids under which the locales document holds each text. The five home-widget
// entries are plain pointers rather than constants: the widget reads them through
// this table, so they can be pointed at other texts without touching the widget.
struct TextIDConstants {
    // Home screen, home menu and the home social widget.
    static constexpr const char* HOME_BTN_START = "home_btn_start";
    static constexpr const char* HOME_BTN_SETTINGS = "home_btn_settings";
    static constexpr const char* HOME_BTN_TARVO = "home_btn_tarvo";
    static constexpr const char* HOME_BTN_EMAIL = "home_btn_email";
    static constexpr const char* HOME_BTN_CLUES = "home_btn_clues";
    static constexpr const char* HOME_TITLE = "home_title";
    // Holds the same id as HOME_TXT, so both names lead to one text and a change to that text
    // shows wherever either is used. all() lists it through HOME_TXT.
    static constexpr const char* HOME_BODY_TEXT = "home_txt";
    static constexpr const char* HOME_TXT = "home_txt";
    static constexpr const char* HOME_FB_TXT = "home_fb_txt";
    // The id does not follow the constant's name here or in the two bullets below: HOME_PC_ stands
    // against "puzzle_club_". Search the locales document for the value, not for the name.
    static constexpr const char* HOME_PC_TITLE_TEXT = "puzzle_club_header";
    static constexpr const char* HOME_PC_BULLET1_TEXT = "puzzle_club_bullet1";
    static constexpr const char* HOME_PC_BULLET2_TEXT = "puzzle_club_bullet2";
    // These five are inline variables, so the program has one copy of each and a new value is seen
    // by every file that reads it. The pointer does not own its text: whatever it is pointed at
    // must stay alive as long as it is in use. It must not be null either, since all() builds a
    // string_view from it. Nothing guards the pointers, so change them before other threads read
    // them.
    static inline const char* HOME_SOCIAL_TEASER_TEXT = "home_social_teaser_text";
    static inline const char* HOME_SOCIAL_CHALLENGE_TEXT = "home_social_challenge_text";
    static inline const char* HOME_SOCIAL_HEADER_TEXT = "home_social_header_text";
    static inline const char* HOME_SOCIAL_TEASER_BTN = "home_social_teaser_btn";
    static inline const char* HOME_SOCIAL_CHALLENGE_BTN = "home_social_challenge_btn";

    // Settings panel.
    static constexpr const char* SETTING_TITLE_GENERAL = "setting_title_general";
    static constexpr const char* SETTING_TITLE_OTHER = "setting_title_other";
    static constexpr const char* SETTING_TITLE_LANGUAGES = "setting_title_languages";

    // Library and its popups.
    static constexpr const char* STORE_OVERVIEW = "store_overview";
    static constexpr const char* SET_TITLE_SAVED_GAMES = "set_title_saved_games";
    static constexpr const char* SET_TITLE_LIBRARY = "set_title_library";
    static constexpr const char* BORDER_SNAPPING_TXT = "border_snapping_txt";
    static constexpr const char* ROTATION_TXT = "rotation_txt";
    static constexpr const char* DELETE_PUZZLE_CONFIRMATION_TXT = "delete_puzzle_confirmation_txt";
    static constexpr const char* GEN_START_PUZZLE = "gen_start_puzzle";
    // Distinct from GEN_START_PUZZLE, so starting a puzzle and asking for a new one can be worded
    // differently in each language.
    static constexpr const char* GEN_NEW_PUZZLE = "gen_new_puzzle";
    static constexpr const char* GEN_BTN_DELETE = "gen_btn_delete";
    static constexpr const char* GEN_BTN_CONTINUE = "gen_btn_continue";
    static constexpr const char* GEN_YES_TEXT = "gen_yes_text";
    static constexpr const char* GEN_NO_TEXT = "gen_no_text";
    static constexpr const char* GEN_BACK = "gen_back";
    // One tagline for each category; the ending of the id is the category id in CategoryConstants,
    // as in "corvel" and "tagline_corvel".
    static constexpr const char* TAGLINE_CORVEL = "tagline_corvel";
    static constexpr const char* TAGLINE_TESMAR = "tagline_tesmar";
    static constexpr const char* TAGLINE_BRISEL = "tagline_brisel";
    // The explanations follow the same endings as the taglines. A fourth category would need one
    // of each, which takes all() from 97 to 99.
    static constexpr const char* EXPLANATION_CORVEL = "explanation_corvel";
    static constexpr const char* EXPLANATION_TESMAR = "explanation_tesmar";
    static constexpr const char* EXPLANATION_BRISEL = "explanation_brisel";

    // Game screen, in-game menu, help and hints.
    static constexpr const char* PUZZLEPROGRESS_LOAD = "puzzleprogress_loading";
    // PUZZLEPROGRESS_LOAD, just above, has the id "puzzleprogress_loading"; the other three
    // progress ids are their names in lower case.
    static constexpr const char* PUZZLEPROGRESS_START = "puzzleprogress_start";
    static constexpr const char* PUZZLEPROGRESS_PREPARE = "puzzleprogress_prepare";
    static constexpr const char* PUZZLEPROGRESS_FINISH = "puzzleprogress_finish";
    static constexpr const char* PUZZLE_MENU_CENTER = "puzzle_menu_center";
    static constexpr const char* PUZZLE_MENU_TOGGLE_PREVIEW = "puzzle_menu_toggle_preview";
    // Not the same text as PUZZLE_TOGGLE_BORDER on the next line: the ids differ by "menu_", and
    // the locales document needs both.
    static constexpr const char* PUZZLE_MENU_TOGGLE_BORDER = "puzzle_menu_toggle_border";
    static constexpr const char* PUZZLE_TOGGLE_BORDER = "puzzle_toggle_border";
    static constexpr const char* GATHER_PIECES_HEADER = "gather_pieces_header";
    static constexpr const char* GATHER_PIECES_BODY = "gather_pieces_body";
    // The help has six topics, and each has a header here and a body below, in the same order:
    // scroll, take piece, zoom, move, save, rotate. A topic added to one set needs its partner in
    // the other.
    static constexpr const char* HELP_HEADER_SCROLL = "help_header_scroll";
    static constexpr const char* HELP_HEADER_TAKE_PIECE = "help_header_take_piece";
    static constexpr const char* HELP_HEADER_ZOOM = "help_header_zoom";
    static constexpr const char* HELP_HEADER_MOVE = "help_header_move";
    static constexpr const char* HELP_HEADER_SAVE = "help_header_save";
    static constexpr const char* HELP_HEADER_ROTATE = "help_header_rotate";
    // Bodies for the six headers above, matched by the ending of the id: "help_header_zoom" goes
    // with "help_body_zoom".
    static constexpr const char* HELP_BODY_SCROLL = "help_body_scroll";
    static constexpr const char* HELP_BODY_TAKE_PIECE = "help_body_take_piece";
    static constexpr const char* HELP_BODY_ZOOM = "help_body_zoom";
    static constexpr const char* HELP_BODY_MOVE = "help_body_move";
    static constexpr const char* HELP_BODY_SAVE = "help_body_save";
    static constexpr const char* HELP_BODY_ROTATE = "help_body_rotate";
    static constexpr const char* GEN_HELP = "gen_help";
    static constexpr const char* GEN_HOME = "gen_home";
    static constexpr const char* GEN_HINT = "gen_hint";

    // Completion panel.
    static constexpr const char* FEEDBACK_TITLE_CONGRATS = "feedback_title_congrats";
    static constexpr const char* FEEDBACK_BODY_CONGRATS = "feedback_body_congrats";
    static constexpr const char* FEEDBACK_BODY_BANNER = "feedback_body_banner";
    // The win screen has its own won and lost texts, separate from SOCIAL_YOU_WON_FROM and
    // SOCIAL_YOU_LOST_FROM in the next group.
    static constexpr const char* SOCIAL_WINSCREEN_WON_FROM = "social_winscreen_won_from";
    static constexpr const char* SOCIAL_WINSCREEN_LOST_FROM = "social_winscreen_lost_from";

    // Challenges.
    static constexpr const char* SOCIAL_CHALLENGE_FRIEND = "social_challenge_friend";
    static constexpr const char* SOCIAL_INVITE_FRIEND = "social_invite_friend";
    static constexpr const char* SOCIAL_CURRENT_CHALLENGES = "social_current_challenges";
    // The singular and the plural are two ids, one letter apart.
    static constexpr const char* SOCIAL_CHALLENGE = "social_challenge";
    static constexpr const char* SOCIAL_CHALLENGES = "social_challenges";
    static constexpr const char* SOCIAL_YOU_ARE_CHALLENGING = "social_you_are_challenging";
    // This id and the next hold the same words in opposite order, for the two directions of a
    // challenge; swapping them would name the wrong side as the challenger.
    static constexpr const char* SOCIAL_YOU_CHALLENGED = "social_you_challenged";
    static constexpr const char* SOCIAL_CHALLENGED_YOU = "social_challenged_you";
    static constexpr const char* SOCIAL_YOU_WON_FROM = "social_you_won_from";
    static constexpr const char* SOCIAL_YOU_LOST_FROM = "social_you_lost_from";
    // The outcome that is neither won nor lost, which needs a text of its own.
    static constexpr const char* SOCIAL_EQUALIZED = "social_equalized";
    static constexpr const char* SOCIAL_CHALLENGE_HEADER = "social_challenge_header";
    static constexpr const char* SOCIAL_INVITE_HEADER = "social_invite_header";
    static constexpr const char* SOCIAL_INVITE_BODY = "social_invite_body";
    static constexpr const char* SOCIAL_INVITE_SENT = "social_invite_sent";
    static constexpr const char* SOCIAL_NO_CHALLENGES_YET = "social_no_challenges_yet";
    // These three have the general GEN_ prefix but are kept with the challenges, both here and in
    // all().
    static constexpr const char* GEN_BTN_ACCEPT = "gen_btn_accept";
    static constexpr const char* GEN_BTN_DECLINE = "gen_btn_decline";
    static constexpr const char* GEN_PIECES = "gen_pieces";

    // Alerts and overlays.
    static constexpr const char* ERROR_NO_INTERNET = "error_no_internet";
    static constexpr const char* ERROR_NO_TARVO_ID = "error_no_tarvo_id";
    static constexpr const char* ERROR_SOMETHING_WENT_WRONG = "error_something_went_wrong";
    static constexpr const char* ERROR_LOGIN_TO_FACEBOOK = "error_login_to_facebook";
    // The one id of this group without the "error_" prefix, so a search for that prefix misses it.
    static constexpr const char* UPDATING_PUZZLES = "updating_puzzles";

    // Rating prompt.
    static constexpr const char* RATE_DIALOG_TITLE = "rate_dialog_title";
    static constexpr const char* RATE_DIALOG_MESSAGE = "rate_dialog_message";
    // The prompt has three answers, each with its own label: rate, decline and later.
    static constexpr const char* RATE_DIALOG_LABEL_RATE = "rate_dialog_label_rate";
    static constexpr const char* RATE_DIALOG_LABEL_DECLINE = "rate_dialog_label_decline";
    static constexpr const char* RATE_DIALOG_LABEL_LATER = "rate_dialog_label_later";

    // Every id of the table once (HOME_BODY_TEXT and HOME_TXT share one), read at call time.
    static std::array<std::string_view, 97> all() {
        // The size in the return type has to match this list. One entry too many does not compile,
        // but one too few does and leaves an empty view at the end, which a caller would then look
        // up as an id.
        return {
            HOME_BTN_START, HOME_BTN_SETTINGS, HOME_BTN_TARVO, HOME_BTN_EMAIL, HOME_BTN_CLUES, HOME_TITLE,
            HOME_TXT, HOME_FB_TXT, HOME_PC_TITLE_TEXT, HOME_PC_BULLET1_TEXT, HOME_PC_BULLET2_TEXT,
            HOME_SOCIAL_TEASER_TEXT, HOME_SOCIAL_CHALLENGE_TEXT, HOME_SOCIAL_HEADER_TEXT,
            HOME_SOCIAL_TEASER_BTN, HOME_SOCIAL_CHALLENGE_BTN, SETTING_TITLE_GENERAL, SETTING_TITLE_OTHER,
            SETTING_TITLE_LANGUAGES, STORE_OVERVIEW, SET_TITLE_SAVED_GAMES, SET_TITLE_LIBRARY,
            BORDER_SNAPPING_TXT, ROTATION_TXT, DELETE_PUZZLE_CONFIRMATION_TXT, GEN_START_PUZZLE,
            GEN_NEW_PUZZLE, GEN_BTN_DELETE, GEN_BTN_CONTINUE, GEN_YES_TEXT, GEN_NO_TEXT, GEN_BACK,
            TAGLINE_CORVEL, TAGLINE_TESMAR, TAGLINE_BRISEL, EXPLANATION_CORVEL, EXPLANATION_TESMAR,
            EXPLANATION_BRISEL, PUZZLEPROGRESS_LOAD, PUZZLEPROGRESS_START, PUZZLEPROGRESS_PREPARE,
            PUZZLEPROGRESS_FINISH, PUZZLE_MENU_CENTER, PUZZLE_MENU_TOGGLE_PREVIEW, PUZZLE_MENU_TOGGLE_BORDER,
            PUZZLE_TOGGLE_BORDER, GATHER_PIECES_HEADER, GATHER_PIECES_BODY, HELP_HEADER_SCROLL,
            HELP_HEADER_TAKE_PIECE, HELP_HEADER_ZOOM, HELP_HEADER_MOVE, HELP_HEADER_SAVE, HELP_HEADER_ROTATE,
            HELP_BODY_SCROLL, HELP_BODY_TAKE_PIECE, HELP_BODY_ZOOM, HELP_BODY_MOVE, HELP_BODY_SAVE,
            HELP_BODY_ROTATE, GEN_HELP, GEN_HOME, GEN_HINT, FEEDBACK_TITLE_CONGRATS, FEEDBACK_BODY_CONGRATS,
            FEEDBACK_BODY_BANNER, SOCIAL_WINSCREEN_WON_FROM, SOCIAL_WINSCREEN_LOST_FROM,
            SOCIAL_CHALLENGE_FRIEND, SOCIAL_INVITE_FRIEND, SOCIAL_CURRENT_CHALLENGES, SOCIAL_CHALLENGE,
            SOCIAL_CHALLENGES, SOCIAL_YOU_ARE_CHALLENGING, SOCIAL_YOU_CHALLENGED, SOCIAL_CHALLENGED_YOU,
            SOCIAL_YOU_WON_FROM, SOCIAL_YOU_LOST_FROM, SOCIAL_EQUALIZED, SOCIAL_CHALLENGE_HEADER,
            SOCIAL_INVITE_HEADER, SOCIAL_INVITE_BODY, SOCIAL_INVITE_SENT, SOCIAL_NO_CHALLENGES_YET,
            GEN_BTN_ACCEPT, GEN_BTN_DECLINE, GEN_PIECES, ERROR_NO_INTERNET, ERROR_NO_TARVO_ID,
            ERROR_SOMETHING_WENT_WRONG, ERROR_LOGIN_TO_FACEBOOK, UPDATING_PUZZLES, RATE_DIALOG_TITLE,
            RATE_DIALOG_MESSAGE, RATE_DIALOG_LABEL_RATE, RATE_DIALOG_LABEL_DECLINE, RATE_DIALOG_LABEL_LATER
        };
    }
};

}  // namespace tarvo::puzzle
