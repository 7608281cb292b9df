// The per-user settings store: a configuration file for "Corvela 13" of
// "Tenvik" in its own folder. Every reader or writer opens a store of its
// own and closes it, which writes pending changes, so a key written by one
// part of the program is seen by the next store opened anywhere.
//
// Secret settings (API keys, stored passwords) never go into the file: they
// live in the platform's credential store, one item per key path.
#pragma once

#include "platform/SecretStore.h"

#include <wx/fileconf.h>
#include <wx/string.h>

#include <memory>

// A store object for the settings file (its folder is created when missing).
std::unique_ptr<wxFileConfig> OpenSettingsStore();

// The secret of the key path ("/OpenAIApiKey", "/Group/Key"): the credential
// store's item; when it has none but the settings file still holds a value
// under the key (written by an older version), that value, which moves into
// the credential store and leaves the file once the store confirmed it.
// Empty when neither has one or the credential store cannot be reached.
wxString ReadSecretSetting(const wxString& keyPath);

// Keeps the secret in the credential store (an empty value deletes the item);
// never writes the settings file. A failed result carries a message for the
// user: the secret was not kept.
SecretResult WriteSecretSetting(const wxString& keyPath, const wxString& value);
