// Collects the messages that wxWidgets' log receives while it lives.
#pragma once

#include <wx/log.h>

#include <string>
#include <vector>

class LogCapture : public wxLog
{
public:
    LogCapture() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~LogCapture() override { wxLog::SetActiveTarget(m_previous); }

    const std::vector<std::string>& Messages() const { return m_messages; }
    std::string Last() const { return m_messages.empty() ? std::string() : m_messages.back(); }

protected:
    void DoLogRecord(wxLogLevel, const wxString& msg, const wxLogRecordInfo&) override
    {
        m_messages.push_back(msg.utf8_string());
    }

private:
    wxLog* m_previous;
    std::vector<std::string> m_messages;
};
