// One publish location: a folder on this computer or a server reached over
// FTP, FTP with TLS or SFTP, and the stored form of the user's list of them.
//
// The list lives in the settings store: "/PublishLocations" holds "Count",
// location i the group "/PublishLocation<i>". A location's password is kept
// in the platform's secret store under the group's name ("PublishLocation0",
// ...), never in the settings file.
#pragma once

#include <wx/config.h>
#include <wx/object.h>
#include <wx/string.h>

#include <vector>

class CPublishLocation : public wxObject
{
public:
    CPublishLocation() = default;
    CPublishLocation(const CPublishLocation& other);
    CPublishLocation& operator=(const CPublishLocation& other);
    ~CPublishLocation() override = default;

    // Reads the location from the store's current group. The password comes
    // from the secret store, or from a "Password" key left by older versions
    // when the secret store has none. Missing keys give their stored-form
    // defaults (an absent "URL" is empty). Always true.
    bool Load(wxConfigBase& config);
    // Writes the location to the store's current group and its password to
    // the secret store (an empty password removes the entry); a "Password"
    // key in the group is removed once the secret store holds the value.
    // False, with the reason in `error` when given, when the secret store
    // refused the password; the password is then not written anywhere and a
    // "Password" key already in the group stays.
    bool Save(wxConfigBase& config, wxString* error = nullptr) const;

    // The secret store's key path of the store's current group.
    static wxString SecretKeyPath(const wxConfigBase& config);

    // 0 local folder, 1 FTP, 2 FTP with implicit TLS, 3 FTP with explicit
    // TLS, 4 SFTP.
    int Type = 0;
    wxString Host;
    wxString Folder;
    wxString Name;
    wxString Password;
    wxString UserName;
    int Port = 21;
    bool Passive = true;
    bool ClearControlChannel = false;
    // 0 warnings, 1 info, 2 all.
    int LogLevel = 1;
    bool ForceUTF8 = false;
    wxString URL = wxS("http://");
    // The SHA-256 fingerprint of a server certificate that failed
    // verification and that the user chose to trust for this location only
    // (FTP with TLS); empty when none. Stored as "TrustedCertificate".
    wxString TrustedCertFingerprint;

private:
    wxDECLARE_DYNAMIC_CLASS(CPublishLocation);
};

using CPublishLocationList = std::vector<CPublishLocation>;

// Loads the list; true when the stored count is not zero.
bool LoadPublishLocations(wxConfigBase& config, CPublishLocationList& list);
// Saves the list and removes the secret-store entries of locations that no
// longer exist (indexes at or above the new count, up to the old count).
// False, with the reasons in `error` when given, when a password could not be
// stored; every location is saved all the same.
bool SavePublishLocations(wxConfigBase& config, const CPublishLocationList& list, wxString* error = nullptr);

// Stores a certificate fingerprint that the user trusted during a run with
// the stored location that the run's copy came from (the first of the list
// with the same name, type, host, port and user name). False when no stored
// location matches.
bool RememberTrustedCertificate(wxConfigBase& config, const CPublishLocation& location, const wxString& fingerprint);
