// The platform's secure credential store: the Secret Service (libsecret) of
// the user's session, one item per key path (for example "PublishLocation0")
// under the schema "Corvela 13".
//
// When no Secret Service answers, storing fails with NoService and a text
// for the user; the secret is then not kept anywhere else.
#pragma once

#include <wx/string.h>

enum class SecretStatus
{
    Ok,
    NotFound,  // lookup or delete: no item for the key path
    NoService, // no Secret Service answered on the session bus
    Failed,    // the service answered with an error (locked and not unlocked, refused, ...)
};

struct SecretResult
{
    SecretStatus status = SecretStatus::Failed;
    wxString message; // for the user; empty on success

    bool IsOk() const { return status == SecretStatus::Ok; }
};

class SecretStore
{
public:
    // Stores the secret under the key path, replacing an earlier one.
    static SecretResult Store(const wxString& keyPath, const wxString& secret);
    // Looks the secret up; NotFound (and an empty secret) when there is none.
    static SecretResult Lookup(const wxString& keyPath, wxString& secret);
    // Deletes the item; NotFound when there was none.
    static SecretResult Delete(const wxString& keyPath);
};
