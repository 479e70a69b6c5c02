#pragma once

#include "DataBase/IDataBaseConnection.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace Kelvor::Brisken {

// Scratch tables "tmp.t<n>" in the in-memory database attached as "tmp", for set-based statements
// over lists. When the guard goes, each table is emptied and queued for the connection's drop pass.
class TempTableGuard {
public:
    explicit TempTableGuard(Ambrel::IDataBaseConnection& connection);
    ~TempTableGuard();
    TempTableGuard(TempTableGuard const&) = delete;
    TempTableGuard& operator=(TempTableGuard const&) = delete;

    QString CreateTable(QString const& columns);
    QString CreateTableId(std::vector<QString> const& ids);
    QString CreateTableChildren(std::vector<std::pair<QString, std::vector<QString>>> const& pairs);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Brisken
