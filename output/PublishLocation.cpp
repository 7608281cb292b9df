#include "output/PublishLocation.h"

#include "platform/SecretStore.h"

wxIMPLEMENT_DYNAMIC_CLASS(CPublishLocation, wxObject);

namespace
{
const wxChar kPasswordKey[] = wxS("Password");
const wxChar kTrustedCertificateKey[] = wxS("TrustedCertificate");

wxString LocationGroup(size_t index)
{
    return wxString::Format(wxS("/PublishLocation%zu"), index);
}
} // namespace

CPublishLocation::CPublishLocation(const CPublishLocation& other)
    : wxObject(), Type(other.Type), Host(other.Host), Folder(other.Folder), Name(other.Name), Password(other.Password),
      UserName(other.UserName), Port(other.Port), Passive(other.Passive),
      ClearControlChannel(other.ClearControlChannel), LogLevel(other.LogLevel), ForceUTF8(other.ForceUTF8),
      URL(other.URL), TrustedCertFingerprint(other.TrustedCertFingerprint)
{
}

CPublishLocation& CPublishLocation::operator=(const CPublishLocation& other)
{
    if (this == &other)
        return *this;
    Type = other.Type;
    Host = other.Host;
    Folder = other.Folder;
    Name = other.Name;
    Password = other.Password;
    UserName = other.UserName;
    Port = other.Port;
    Passive = other.Passive;
    ClearControlChannel = other.ClearControlChannel;
    LogLevel = other.LogLevel;
    ForceUTF8 = other.ForceUTF8;
    URL = other.URL;
    TrustedCertFingerprint = other.TrustedCertFingerprint;
    return *this;
}

wxString CPublishLocation::SecretKeyPath(const wxConfigBase& config)
{
    wxString path = config.GetPath();
    while (path.StartsWith(wxS("/")))
        path.Remove(0, 1);
    return path;
}

bool CPublishLocation::Load(wxConfigBase& config)
{
    Type = static_cast<int>(config.ReadLong(wxS("Type"), 0));
    Name = config.Read(wxS("Name"), wxEmptyString);
    Host = config.Read(wxS("Host"), wxEmptyString);
    UserName = config.Read(wxS("UserName"), wxEmptyString);
    wxString secret;
    const SecretResult found = SecretStore::Lookup(SecretKeyPath(config), secret);
    if (found.IsOk())
        Password = secret;
    else
        Password = config.Read(kPasswordKey, wxEmptyString);
    Folder = config.Read(wxS("Folder"), wxEmptyString);
    Port = static_cast<int>(config.ReadLong(wxS("Port"), 21));
    Passive = config.ReadBool(wxS("Passive"), true);
    URL = config.Read(wxS("URL"), wxEmptyString);
    ClearControlChannel = config.ReadBool(wxS("ClearControlChannel"), false);
    LogLevel = static_cast<int>(config.ReadLong(wxS("LogLevel"), 1));
    ForceUTF8 = config.ReadBool(wxS("ForceUTF8"), false);
    TrustedCertFingerprint = config.Read(kTrustedCertificateKey, wxEmptyString);
    return true;
}

bool CPublishLocation::Save(wxConfigBase& config, wxString* error) const
{
    config.Write(wxS("Type"), static_cast<long>(Type));
    config.Write(wxS("Name"), Name);
    config.Write(wxS("Host"), Host);
    config.Write(wxS("UserName"), UserName);

    const wxString keyPath = SecretKeyPath(config);
    bool stored = true;
    if (Password.empty())
    {
        const SecretResult removed = SecretStore::Delete(keyPath);
        // Without a secret service there is no entry to remove.
        stored = removed.status != SecretStatus::Failed;
        if (!stored && error)
            *error = removed.message;
    }
    else
    {
        const SecretResult result = SecretStore::Store(keyPath, Password);
        stored = result.IsOk();
        if (!stored && error)
            *error = result.message;
    }
    // An older version's key goes only once its value is safe elsewhere (or
    // no longer wanted).
    if (stored && config.HasEntry(kPasswordKey))
        config.DeleteEntry(kPasswordKey, false);

    config.Write(wxS("Folder"), Folder);
    config.Write(wxS("Port"), static_cast<long>(Port));
    config.Write(wxS("Passive"), Passive);
    config.Write(wxS("URL"), URL);
    config.Write(wxS("ClearControlChannel"), ClearControlChannel);
    config.Write(wxS("LogLevel"), static_cast<long>(LogLevel));
    config.Write(wxS("ForceUTF8"), ForceUTF8);
    if (TrustedCertFingerprint.empty())
        config.DeleteEntry(kTrustedCertificateKey, false);
    else
        config.Write(kTrustedCertificateKey, TrustedCertFingerprint);
    return stored;
}

bool LoadPublishLocations(wxConfigBase& config, CPublishLocationList& list)
{
    config.SetPath(wxS("/PublishLocations"));
    const long count = config.ReadLong(wxS("Count"), 0);
    list.clear();
    for (long i = 0; i < count; ++i)
    {
        config.SetPath(LocationGroup(static_cast<size_t>(i)));
        CPublishLocation location;
        location.Load(config);
        list.push_back(location);
    }
    config.SetPath(wxS("/"));
    return count != 0;
}

bool SavePublishLocations(wxConfigBase& config, const CPublishLocationList& list, wxString* error)
{
    config.SetPath(wxS("/PublishLocations"));
    const long previous = config.ReadLong(wxS("Count"), 0);
    config.Write(wxS("Count"), static_cast<long>(list.size()));
    bool ok = true;
    for (size_t i = 0; i < list.size(); ++i)
    {
        config.SetPath(LocationGroup(i));
        wxString reason;
        if (!list[i].Save(config, &reason))
        {
            ok = false;
            if (error)
            {
                if (!error->empty())
                    *error += wxS("\n");
                *error += reason;
            }
        }
    }
    // The passwords of locations that were removed from the list.
    for (long i = static_cast<long>(list.size()); i < previous; ++i)
        SecretStore::Delete(LocationGroup(static_cast<size_t>(i)).Mid(1));
    config.SetPath(wxS("/"));
    return ok;
}

bool RememberTrustedCertificate(wxConfigBase& config, const CPublishLocation& location, const wxString& fingerprint)
{
    config.SetPath(wxS("/PublishLocations"));
    const long count = config.ReadLong(wxS("Count"), 0);
    bool found = false;
    for (long i = 0; i < count && !found; ++i)
    {
        config.SetPath(LocationGroup(static_cast<size_t>(i)));
        // Only the identifying keys are read: the password stays where it is.
        found = config.Read(wxS("Name"), wxEmptyString) == location.Name &&
                config.ReadLong(wxS("Type"), 0) == location.Type &&
                config.Read(wxS("Host"), wxEmptyString) == location.Host &&
                config.ReadLong(wxS("Port"), 21) == location.Port &&
                config.Read(wxS("UserName"), wxEmptyString) == location.UserName;
        if (found)
            config.Write(kTrustedCertificateKey, fingerprint);
    }
    config.SetPath(wxS("/"));
    return found;
}
