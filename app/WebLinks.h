// The addresses and files that the application's Help menu commands open:
// the maker's pages and the manual in the interface language.
#pragma once

#include <wx/string.h>

// The maker's host of the build.
extern const char* const MakerHost;

// "https://" + MakerHost + "/", and its "/forum/" and "/new_features.html"
// pages; the maker's page on the X social network.
wxString GetMakerSiteUrl();
wxString GetForumUrl();
wxString GetWhatsNewUrl();
wxString GetSocialPageUrl();

// The manual: resources / <appName>.pdf, or the same file in the first
// sub-folder of the resources folder (listing order) that the toolkit knows
// as a language, holds <appName>.mo and whose language's English name is
// `language` - when that folder holds the manual. With "English" the
// resources folder's manual. The file need not exist.
wxString FindManualFile(const wxString& resources, const wxString& language, const wxString& appName);

// The manual of an extension object: user data / "extensions" / <base name of
// the extension's file>.pdf when it exists, else `manual`.
wxString FindExtensionManual(const wxString& userData, const wxString& extensionFile, const wxString& manual);
