#include "ControllerCommandsTest.h"

#include "BriskenUI/Model/ModelPreview.h"

namespace Kelvor::Brisken::Test {
namespace {

class ControllerSubTitleTest : public ControllerCommandsTest {};

TEST_F(ControllerSubTitleTest, TheControllerReadsTheSubTitleOfTheGridOnScreen)
{
    App::Application::GetLookAndFeel()->SetLocale("en_US");
    EXPECT_EQ(m_controller->GetModelPreviewSubTitle(0), "") << "no grid";

    AddPhotos({Photo("a.jpg")});
    std::shared_ptr<IDataSource> const shared(MetaDataSource::Create(m_connection, m_quiet));
    SortCommand byDate;
    byDate.sortType = SortCommand::SortDateTaken;
    auto grid = std::make_unique<ModelPreview>(shared, SystemID::AllPhotos, 4, byDate, false, nullptr);
    m_controller->SetModelPreview(grid.get(), SystemID::AllPhotos);
    EXPECT_EQ(m_controller->GetModelPreviewSubTitle(0), "March 2021");

    grid.reset();
    EXPECT_EQ(m_controller->GetModelPreviewSubTitle(0), "") << "the grid went away";
}

} // namespace
} // namespace Kelvor::Brisken::Test
