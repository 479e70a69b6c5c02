/*
 * Tests ModelDuplicate on a group of three photos, a, b and c. Commands go in through setData with
 * a role: mark these rows, remove what is marked, remember the row of the context menu. The
 * fixture builds a new model for each test and resets the objects connector before and after it. A
 * QAbstractItemModelTester watches the model's changes, and its warnings are counted by a Qt
 * message handler and must be zero at the end. Explore requests leave through the connector and
 * land in ExploreReceiver.
 */
#include "BriskenUI/Engine/AsyncRequestManager/ModelDuplicate.h"

#include "BriskenUI/Engine/Application/Stub.h"

#include "Oskelt/ObjectsConnector.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

class ExploreReceiver : public QObject {
    Q_OBJECT
public:
    ExploreReceiver()
    {
        Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::EXPLORE_DATA, this,
                                                 SLOT(OnExploreData(LaunchMode, const DataModels&)), false);
    }
    std::vector<std::pair<LaunchMode, DataModels>> calls;

public slots:
    void OnExploreData(LaunchMode mode, DataModels const& items) { calls.emplace_back(mode, items); }
};

// Counts the model tester's complaints, which it reports as warnings of the category "qt.modeltest".
class ModelTesterFailures {
public:
    ModelTesterFailures()
    {
        // The count is static and outlives an instance, so it is cleared before the handler can be
        // called.
        s_count = 0;
        m_previous = qInstallMessageHandler(&Handle);
    }
    ~ModelTesterFailures() { qInstallMessageHandler(m_previous); }
    int Count() const { return s_count; }

private:
    // Static because Qt takes a plain function pointer as handler, which cannot carry an object;
    // hence the static counter too. Messages of other categories are not passed on while this
    // handler is installed.
    static void Handle(QtMsgType, QMessageLogContext const& context, QString const&)
    {
        if (context.category && QByteArray(context.category) == "qt.modeltest")
            ++s_count;
    }
    static inline int s_count = 0;
    QtMessageHandler m_previous = nullptr;
};

class ModelDuplicateTest : public ::testing::Test {
protected:
    ModelDuplicateTest()
    {
        Util::ObjectsConnector::Reset();
        for (auto const* name : {"a", "b", "c"}) {
            DataModel photo(QString(name), QString("id-%1").arg(name), ItemType::Photo);
            photo.path = ioPath(std::string("/photos/") + name + ".jpg");
            group.push_back(photo);
        }
        model = std::make_unique<ModelDuplicate>(group, nullptr);
        tester = std::make_unique<QAbstractItemModelTester>(model.get(),
                                                            QAbstractItemModelTester::FailureReportingMode::Warning);
    }
    ~ModelDuplicateTest() override
    {
        // The destructor body runs before the members are destroyed, so this counts the warnings
        // of the whole test body.
        EXPECT_EQ(failures.Count(), 0);
        Util::ObjectsConnector::Reset();
    }

    void Mark(std::vector<int> const& rows)
    {
        QList<QModelIndex> indexes;
        for (auto row : rows)
            indexes << model->index(row);
        model->setData({}, QVariant::fromValue(indexes), DuplicateRoleSetMarked);
    }

    std::vector<QString> Ids() const
    {
        std::vector<QString> ids;
        for (int row = 0; row < model->rowCount(); ++row)
            ids.push_back(model->data(model->index(row), DuplicateRoleId).toString());
        return ids;
    }

    // Declared first, so the handler is in place before the constructor body creates the tester,
    // and is removed only after the tester and the model are gone.
    ModelTesterFailures failures;
    std::vector<DataModel> group;
    std::unique_ptr<ModelDuplicate> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(ModelDuplicateTest, RolesAnswerOnlyForTheirKindOfIndex)
{
    // The count belongs to the whole group and is read with an invalid index, while ids and paths
    // belong to a row. Each role gives an invalid variant for the other kind of index.
    EXPECT_EQ(model->data({}, DuplicateRoleCount).toInt(), 3);
    EXPECT_FALSE(model->data(model->index(0), DuplicateRoleCount).isValid());
    EXPECT_FALSE(model->data({}, DuplicateRoleId).isValid());
    EXPECT_EQ(model->data(model->index(1), DuplicateRoleId).toString(), "id-b");
    EXPECT_EQ(model->data(model->index(1), DuplicateRolePath).value<ioPath>(), ioPath("/photos/b.jpg"));
    EXPECT_EQ(model->data(model->index(2), Qt::ToolTipRole).toString(), "/photos/c.jpg");
    EXPECT_FALSE(model->data(model->index(0), Qt::DisplayRole + 1000).isValid());
    EXPECT_STREQ(QMetaType::typeName(qMetaTypeId<ioPath>()), "Kelvor::ioPath");
}

TEST_F(ModelDuplicateTest, RemovingMarkedRowsKeepsTheOthersInOrderAndClearsTheMarks)
{
    // The marks come in descending order and with a gap. Once row 0 is removed the old row 2 is
    // row 1, so a removal that ignored the shift would miss it.
    Mark({2, 0});
    EXPECT_TRUE(model->data(model->index(2), DuplicateRoleMarked).toBool());
    EXPECT_FALSE(model->data(model->index(1), DuplicateRoleMarked).toBool());
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    EXPECT_TRUE(model->setData({}, {}, DuplicateRoleRemoveMarked));
    EXPECT_EQ(Ids(), std::vector<QString>{"id-b"});
    // "b" now sits at row 0, which was marked before: a mark kept by row number would wrongly pass
    // to it.
    EXPECT_FALSE(model->data(model->index(0), DuplicateRoleMarked).toBool());
    EXPECT_EQ(reset.count(), 1);

    // With no marks left, a further removal must change nothing.
    model->setData({}, {}, DuplicateRoleRemoveMarked);
    EXPECT_EQ(Ids(), std::vector<QString>{"id-b"});
}

TEST_F(ModelDuplicateTest, ContextActionsCopyThePathAndExploreTheRow)
{
    ExploreReceiver receiver;
    model->setData(model->index(1), {}, DuplicateRoleContextRow);
    // The actions are fetched through row 0 but act on the remembered context row 1, so both must
    // yield photo b.
    auto const actions = model->data(model->index(0), DuplicateRoleActions).value<QList<QAction*>>();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), "Copy to clipboard");
    EXPECT_EQ(actions[1]->text(), "Explore");

    actions[0]->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "/photos/b.jpg");
    actions[1]->trigger();
    ASSERT_EQ(receiver.calls.size(), 1u);
    EXPECT_EQ(receiver.calls[0].first, LaunchMode::ContextMenu);
    ASSERT_EQ(receiver.calls[0].second.size(), 1u);
    EXPECT_EQ(receiver.calls[0].second[0].id, "id-b");
    EXPECT_EQ(receiver.calls[0].second[0].path, ioPath("/photos/b.jpg"));
}

TEST_F(ModelDuplicateTest, AContextRowGoneAfterARemovalExploresAnEmptyPath)
{
    ExploreReceiver receiver;
    model->setData(model->index(2), {}, DuplicateRoleContextRow);
    Mark({2});
    model->setData({}, {}, DuplicateRoleRemoveMarked);
    // Two rows are left, so the remembered row 2 lies past the end. The request is still sent,
    // with one item whose path is empty.
    model->OnExplore(false);
    ASSERT_EQ(receiver.calls.size(), 1u);
    EXPECT_TRUE(receiver.calls[0].second[0].path.empty());
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "ModelDuplicateTest.moc"
