#include "PhotoCatalogue.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/UI/BatchEffectApplierImpl.h"

#include "BriskenDataSource/UndoSource/UndoBaseImpl/UndoBaseImpl.h"
#include "BriskenDataSource/UndoSource/UndoSourceDataBase.h"
#include "BriskenUndo/BatchUndo/Undo.h"

#include "BriskenInt/UndoItem.h"
#include "BriskenUtil/Util/FileAccessLocker.h"

#include "TestSupport/PhotoMaker.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <mutex>
#include <set>

namespace Kelvor::Brisken::Test {
namespace {

// The batch undo, noting the thread of every call before passing it on.
class ThreadNotingUndo : public RefCounted<IUndo> {
public:
    explicit ThreadNotingUndo(SP<IUndo> inner) : m_inner(std::move(inner)) {}

    void ItemStart(Action a, Target t, bool c) override
    {
        Note();
        m_inner->ItemStart(a, t, c);
    }
    void ItemStop(bool cancel) override
    {
        Note();
        m_inner->ItemStop(cancel);
    }
    void AddDataRename(DataModel const& i, QString const& n) override
    {
        Note();
        m_inner->AddDataRename(i, n);
    }
    void AddDelete(DataModel const& i, DeletedStatus b, DeletedStatus a) override
    {
        Note();
        m_inner->AddDelete(i, b, a);
    }
    void AddImageProcess(DataModel const& i, ioPath const& p) override
    {
        Note();
        m_inner->AddImageProcess(i, p);
    }
    void AddFileRename(DataModel const& i, ioPath const& p) override
    {
        Note();
        m_inner->AddFileRename(i, p);
    }
    void Cleanup(std::vector<QString> const& ids) override
    {
        Note();
        m_inner->Cleanup(ids);
    }
    void Reset(bool atExit) override
    {
        Note();
        m_inner->Reset(atExit);
    }
    bool IsUndoEnabled() const override
    {
        Note();
        return m_inner->IsUndoEnabled();
    }
    bool IsRedoEnabled() const override
    {
        Note();
        return m_inner->IsRedoEnabled();
    }
    void UnDo() override
    {
        Note();
        m_inner->UnDo();
    }
    void ReDo() override
    {
        Note();
        m_inner->ReDo();
    }
    UndoItem GetUndoItem() const override
    {
        Note();
        return m_inner->GetUndoItem();
    }
    UndoItem GetRedoItem() const override
    {
        Note();
        return m_inner->GetRedoItem();
    }
    void RegisterEventHandler(IUndoEventHandler* h) override
    {
        Note();
        m_inner->RegisterEventHandler(h);
    }
    void UnregisterEventHandler(IUndoEventHandler* h) override
    {
        Note();
        m_inner->UnregisterEventHandler(h);
    }
    void WithdrawImageProcess(DataModel const& i) override
    {
        Note();
        m_inner->WithdrawImageProcess(i);
    }

    std::set<QThread*> Threads() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads;
    }

private:
    void Note() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_threads.insert(QThread::currentThread());
    }

    SP<IUndo> m_inner;
    mutable std::mutex m_mutex;
    mutable std::set<QThread*> m_threads;
};

class NoErrors : public Crestal::ICoreEventHandler {
public:
    void Throw(ThrowEvent const&) override { ++shown; }
    int shown = 0;
};

} // namespace

TEST(BatchEffectApplier, TheJournalIsUsedOnTheGuiThreadOnly)
{
    PhotoCatalogue catalogue;
    QDir().mkpath(catalogue.Folder("photos"));
    DataModels photos;
    for (int i = 0; i < 4; ++i) {
        auto const path = catalogue.Folder(QString("photos/p%1.jpg").arg(i));
        TestSupport::WriteImage(TestSupport::QuadrantImage(40, 20), path);
        photos.emplace_back(QString("p%1").arg(i), PhotoCatalogue::NewId(), ItemType::Photo, FromQString(path),
                            QDateTime(), QFileInfo(path).size(), DataModel::GeoInfo(), QDateTime());
    }
    catalogue.source->AddDataToParent(SystemID::AllPhotos, photos, {});
    auto locker = FileAccessLocker::Create();
    SP<ThreadNotingUndo> undo(new ThreadNotingUndo(
        BatchUndo::Undo::Create(UndoSourceDataBase::Create(UndoBaseImpl::Create(catalogue.connection)), *locker)));
    NoErrors errors;
    bool finished = false;
    std::size_t committed = 0;
    {
        BatchEffectApplierImpl applier(undo, *locker, errors,
                                       [&](DataModels const& items, Crestal::ICrestalDrawer::Statistics const&,
                                           std::size_t) {
                                           committed = items.size();
                                           finished = true;
                                       },
                                       {});
        applier.RegisterRequest(LaunchMode::MultiplePanelButton,
                                GetSettingsCreator(ImageProcessingHelper::TRANSPOSE_RIGHT, UnsetFrameInfo()), photos);
        EXPECT_TRUE(QTest::qWaitFor([&finished] { return finished; }, 60000));
    }

    EXPECT_EQ(committed, photos.size());
    EXPECT_EQ(errors.shown, 0);
    EXPECT_EQ(undo->Threads(), std::set<QThread*>{QCoreApplication::instance()->thread()});
    EXPECT_EQ(undo->GetUndoItem().count, photos.size());
}

} // namespace Kelvor::Brisken::Test
