#pragma once

// A generated catalogue of 100 000 photos (BRISKEN_BENCH_PHOTOS, e.g. 1000000, sets another size) in
// 2 000 albums with tags and 400 places, shared by the benchmarks. Rows are synthetic; the schema is
// the real one. A catalogue of each size is generated once and kept under the build folder; every run
// works on its own copy, whose folder becomes BRISKEN_DATA_DIR.

#include "BriskenDataSource/DataSource/IDataSource.h"
#include "BriskenDataSource/DataSource/ISourceEventHandler.h"

#include "DataBase/IDataBaseConnection.h"
#include "DataBase/SQLiteConnection.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace Kelvor::Brisken::Bench {

// The photos of the generated catalogue: 100 000 unless BRISKEN_BENCH_PHOTOS says otherwise.
int Photos();
constexpr int ALBUMS = 2000;
constexpr int TAGS = 50;
constexpr int PLACES = 400;
constexpr int COUNTRIES = 20;

class AcceptingHandler : public ISourceEventHandler {
public:
    void OnDataToParentAdded(QString const&, DataModels const&, DataModels const&) override {}
    bool CheckDataAdd(unsigned long, unsigned long, unsigned long, unsigned long) const override { return true; }
    void OnPreviewCached(std::vector<std::pair<QString, ioPath>> const&) override {}
};

QString ConnectionName();
QString Id(char kind, int n);
// The id of the generated catalogue's photo number n (0 to Photos() - 1).
QString PhotoId(int n);

// The process's peak resident memory, and a reset of it so that a phase can be measured alone.
double PeakMiB();
void ResetPeak();

void Run(Ambrel::IDataBaseConnection& connection, QString const& statement, Ambrel::QueryParameters const& p = {});

struct Catalogue {
    QTemporaryDir dir;
    AcceptingHandler handler;
    SP<Ambrel::IDataBaseConnection> connection;
    std::unique_ptr<IDataSource> source;
    std::vector<QString> tagIds;
    int added = 0;

    Catalogue();

    QString File(QString const& name) const { return dir.filePath(name); }
    Ambrel::AttachList Attach() const;
    SP<Ambrel::IDataBaseConnection> Open() const;

private:
    void MakeGeo(QString const& folder);
    void Generate(Ambrel::IDataBaseConnection& connection);
    void MakeCached(QString const& folder);
};

} // namespace Kelvor::Brisken::Bench
