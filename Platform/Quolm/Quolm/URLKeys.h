/*
 * Pairs numbered web-address keys with their names, so that code holding a key can get its
 * spelling as text. Each enumerator from GET_MORE_menu to CHANGELOG_URL has one row in the map,
 * spelled as in the enum; NONE and LAST have none. UrlKeyName looks the key up there and returns a
 * copy of the text. A new key needs both an enumerator and a row: the compiler does not notice a
 * missing row, and the lookup then yields an empty string.
 */
#pragma once

#include <map>
#include <string>

namespace Kelvor {

// Names of the web addresses that the program opens; the framework turns a key into its address.
enum class URLKeys : int {
    NONE = 0,
    // The values are written out and leave gaps, such as 3, so a key can be added or dropped
    // without renumbering those after it. Code that counts through the range meets numbers with no
    // enumerator.
    GET_MORE_menu = 2,
    REVIEW_FOR_APPSTORE_URL = 4,
    // The suffix belongs to the key: 13 gives HOMEPAGE_URL_menu and 16 plain HOMEPAGE_URL,
    // separate rows with no fallback from one to the other.
    HOMEPAGE_URL_menu = 13,
    HOMEPAGE_URL_menuabout = 14,
    HOMEPAGE_URL_socialtab = 15,
    HOMEPAGE_URL = 16,
    DOWNLOAD_URL_checkupdatest = 17,
    HELP_URL_menu = 19,
    LIVECHAT_URL_menu = 20,
    LIVECHAT_URL_other = 21,
    CONTACT_SUPPORT_menu = 28,
    GET_MORE_SOFTWARE_URL_menu = 29,
    CUSTOM_ABOUT_URL = 30,
    THANK_FOR_INSTALL_URL = 31,
    THANK_FOR_REINSTALL_URL = 32,
    FEEDBACK_URL_POST = 35,
    FEEDBACK_URL_GET = 36,
    NPS_URL_POST = 37,
    PRIVACY_POLICY_URL = 38,
    FORUM_URL_socialtab = 39,
    FORUM_URL_menu = 40,
    INSTAGRAM_URL_socialtab = 41,
    INSTAGRAM_URL_menu = 42,
    FACEBOOK_URL_socialtab = 43,
    FACEBOOK_URL_menu = 44,
    ODNOKLASSNIKI_URL_socialtab = 45,
    ODNOKLASSNIKI_URL_menu = 46,
    GOOGLE_PLUS_URL_socialtab = 47,
    GOOGLE_PLUS_URL_menu = 48,
    VKONTAKTE_URL_socialtab = 49,
    VKONTAKTE_URL_menu = 50,
    YOU_TUBE_URL_socialtab = 51,
    YOU_TUBE_URL_menu = 52,
    DOWNLOAD_MEDIA_CONTENT_URL = 53,
    VIDEO_LESSONS_URL_menu = 63,
    CHECK_FOR_UPDATES_URL = 67,
    SPARKLE_APPCAST_URL = 68,
    CHANGELOG_URL = 69,
    // Not one past the highest key, which is 69: the numbers 70 to 75 have no enumerator.
    LAST = 76,
};

namespace {

// Key names by value; each translation unit holds its own identical copy.
std::map<URLKeys, std::string> const g_UrlKeysMap = {
    {URLKeys::GET_MORE_menu, "GET_MORE_menu"},
    {URLKeys::REVIEW_FOR_APPSTORE_URL, "REVIEW_FOR_APPSTORE_URL"},
    {URLKeys::HOMEPAGE_URL_menu, "HOMEPAGE_URL_menu"},
    {URLKeys::HOMEPAGE_URL_menuabout, "HOMEPAGE_URL_menuabout"},
    {URLKeys::HOMEPAGE_URL_socialtab, "HOMEPAGE_URL_socialtab"},
    {URLKeys::HOMEPAGE_URL, "HOMEPAGE_URL"},
    {URLKeys::DOWNLOAD_URL_checkupdatest, "DOWNLOAD_URL_checkupdatest"},
    {URLKeys::HELP_URL_menu, "HELP_URL_menu"},
    {URLKeys::LIVECHAT_URL_menu, "LIVECHAT_URL_menu"},
    {URLKeys::LIVECHAT_URL_other, "LIVECHAT_URL_other"},
    {URLKeys::CONTACT_SUPPORT_menu, "CONTACT_SUPPORT_menu"},
    {URLKeys::GET_MORE_SOFTWARE_URL_menu, "GET_MORE_SOFTWARE_URL_menu"},
    {URLKeys::CUSTOM_ABOUT_URL, "CUSTOM_ABOUT_URL"},
    {URLKeys::THANK_FOR_INSTALL_URL, "THANK_FOR_INSTALL_URL"},
    {URLKeys::THANK_FOR_REINSTALL_URL, "THANK_FOR_REINSTALL_URL"},
    {URLKeys::FEEDBACK_URL_POST, "FEEDBACK_URL_POST"},
    {URLKeys::FEEDBACK_URL_GET, "FEEDBACK_URL_GET"},
    {URLKeys::NPS_URL_POST, "NPS_URL_POST"},
    {URLKeys::PRIVACY_POLICY_URL, "PRIVACY_POLICY_URL"},
    {URLKeys::FORUM_URL_socialtab, "FORUM_URL_socialtab"},
    {URLKeys::FORUM_URL_menu, "FORUM_URL_menu"},
    {URLKeys::INSTAGRAM_URL_socialtab, "INSTAGRAM_URL_socialtab"},
    {URLKeys::INSTAGRAM_URL_menu, "INSTAGRAM_URL_menu"},
    {URLKeys::FACEBOOK_URL_socialtab, "FACEBOOK_URL_socialtab"},
    {URLKeys::FACEBOOK_URL_menu, "FACEBOOK_URL_menu"},
    {URLKeys::ODNOKLASSNIKI_URL_socialtab, "ODNOKLASSNIKI_URL_socialtab"},
    {URLKeys::ODNOKLASSNIKI_URL_menu, "ODNOKLASSNIKI_URL_menu"},
    {URLKeys::GOOGLE_PLUS_URL_socialtab, "GOOGLE_PLUS_URL_socialtab"},
    {URLKeys::GOOGLE_PLUS_URL_menu, "GOOGLE_PLUS_URL_menu"},
    {URLKeys::VKONTAKTE_URL_socialtab, "VKONTAKTE_URL_socialtab"},
    {URLKeys::VKONTAKTE_URL_menu, "VKONTAKTE_URL_menu"},
    {URLKeys::YOU_TUBE_URL_socialtab, "YOU_TUBE_URL_socialtab"},
    {URLKeys::YOU_TUBE_URL_menu, "YOU_TUBE_URL_menu"},
    {URLKeys::DOWNLOAD_MEDIA_CONTENT_URL, "DOWNLOAD_MEDIA_CONTENT_URL"},
    {URLKeys::VIDEO_LESSONS_URL_menu, "VIDEO_LESSONS_URL_menu"},
    {URLKeys::CHECK_FOR_UPDATES_URL, "CHECK_FOR_UPDATES_URL"},
    {URLKeys::SPARKLE_APPCAST_URL, "SPARKLE_APPCAST_URL"},
    {URLKeys::CHANGELOG_URL, "CHANGELOG_URL"},
};

} // namespace

// The key name of a value; empty for a value without one.
inline std::string UrlKeyName(URLKeys key)
{
    // The map is const, which rules out operator[], and at() would throw for a key without a row.
    auto const found = g_UrlKeysMap.find(key);
    // HELP_URL_menu (19) gives "HELP_URL_menu"; NONE, or a number cast to the type such as 18,
    // gives an empty string.
    return found == g_UrlKeysMap.end() ? std::string() : found->second;
}

} // namespace Kelvor
