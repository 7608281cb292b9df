// Chooses and wraps the transfer worker for a remote publish location, in the
// shape the publish run expects (CPublishTransfer, PublishTransferFactory).
#pragma once

#include "output/PublishRun.h"
#include "output/publish/PublishThread.h"

#include <memory>

// The worker that the publish run hands a transfer to, by location type:
// 2 or 3 FTPS; 1 with a port other than 0 FTPS in plain mode; 1 with port 0
// plain FTP (port 21); 4 SFTP. Other types have no worker (nullptr).
std::unique_ptr<wxPublishThread> CreatePublishThread(const PublishWorkerInput& input, wxEvtHandler* target);

// The settings a worker takes from a location (password included, and the
// way to ask the user about an unverified server).
PublishTransferSettings MakeTransferSettings(const CPublishLocation& location, long connectionTimeout);

// The program's known-hosts file for SFTP servers, in the user data folder.
wxString GetKnownHostsFile();

class CPublishWorkerTransfer : public CPublishTransfer
{
public:
    explicit CPublishWorkerTransfer(std::unique_ptr<wxPublishThread> worker) : m_worker(std::move(worker)) {}
    void Run() override { m_worker->Entry(); }
    void Stop() override { m_worker->RequestCancel(); }
    // The files the server confirmed, relative to the work folder.
    wxArrayString GetSentFiles() const override { return m_worker->GetSentFiles(); }
    wxString GetAcceptedCertificate() const override { return m_worker->GetAcceptedCertificate(); }

private:
    std::unique_ptr<wxPublishThread> m_worker;
};

// A PublishTransferFactory: nullptr for a location without a worker.
std::unique_ptr<CPublishTransfer> CreatePublishTransfer(const PublishWorkerInput& input, wxEvtHandler* target);
