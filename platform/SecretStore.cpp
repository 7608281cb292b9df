#include "platform/SecretStore.h"

#include <libsecret/secret.h>

namespace
{

const SecretSchema* Schema()
{
    static const SecretSchema schema = {"Corvela 13",
                                        SECRET_SCHEMA_NONE,
                                        {
                                            {"key", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
                                        },
                                        0,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};
    return &schema;
}

// Errors that mean nobody provides the service on the session bus (or there
// is no session bus at all).
bool IsNoServiceError(const GError* error)
{
    if (error->domain == G_DBUS_ERROR)
        return error->code == G_DBUS_ERROR_SERVICE_UNKNOWN || error->code == G_DBUS_ERROR_NAME_HAS_NO_OWNER ||
               error->code == G_DBUS_ERROR_SPAWN_SERVICE_NOT_FOUND || error->code == G_DBUS_ERROR_NO_SERVER ||
               error->code == G_DBUS_ERROR_FILE_NOT_FOUND || error->code == G_DBUS_ERROR_SPAWN_FAILED ||
               error->code == G_DBUS_ERROR_SPAWN_EXEC_FAILED || error->code == G_DBUS_ERROR_SPAWN_CHILD_EXITED ||
               error->code == G_DBUS_ERROR_TIMEOUT || error->code == G_DBUS_ERROR_TIMED_OUT;
    return error->domain == G_IO_ERROR;
}

SecretResult FromError(GError* error, const wxString& what)
{
    SecretResult result;
    const wxString detail = wxString::FromUTF8(error->message ? error->message : "");
    if (IsNoServiceError(error))
    {
        result.status = SecretStatus::NoService;
        result.message = what +
                         " No secure password store (Secret Service) is available in this session, so "
                         "nothing was saved. (" +
                         detail + ")";
    }
    else
    {
        result.status = SecretStatus::Failed;
        result.message = what + " (" + detail + ")";
    }
    g_error_free(error);
    return result;
}

SecretResult Ok()
{
    SecretResult result;
    result.status = SecretStatus::Ok;
    return result;
}

} // namespace

SecretResult SecretStore::Store(const wxString& keyPath, const wxString& secret)
{
    GError* error = nullptr;
    const std::string key = keyPath.utf8_string();
    const std::string label = ("Corvela 13: " + keyPath).utf8_string();
    const std::string value = secret.utf8_string();
    const gboolean stored = secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                                       value.c_str(), nullptr, &error, "key", key.c_str(), nullptr);
    if (error)
        return FromError(error, "The password could not be saved.");
    if (!stored)
    {
        SecretResult result;
        result.message = "The password could not be saved.";
        return result;
    }
    return Ok();
}

SecretResult SecretStore::Lookup(const wxString& keyPath, wxString& secret)
{
    secret.clear();
    GError* error = nullptr;
    const std::string key = keyPath.utf8_string();
    gchar* value = secret_password_lookup_sync(Schema(), nullptr, &error, "key", key.c_str(), nullptr);
    if (error)
        return FromError(error, "The password could not be read.");
    if (!value)
    {
        SecretResult result;
        result.status = SecretStatus::NotFound;
        return result;
    }
    secret = wxString::FromUTF8(value);
    secret_password_free(value);
    return Ok();
}

SecretResult SecretStore::Delete(const wxString& keyPath)
{
    GError* error = nullptr;
    const std::string key = keyPath.utf8_string();
    const gboolean removed = secret_password_clear_sync(Schema(), nullptr, &error, "key", key.c_str(), nullptr);
    if (error)
        return FromError(error, "The password could not be removed.");
    if (!removed)
    {
        SecretResult result;
        result.status = SecretStatus::NotFound;
        return result;
    }
    return Ok();
}
