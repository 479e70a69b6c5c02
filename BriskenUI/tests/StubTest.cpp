/*
 * Checks the small lookups the interface makes about its state: predicates, state names, item
 * words, button bars, identifier lists, channel texts and the start values of a state change
 * request. The predicates share one table, SCREENS, which gives a screen its set of Fact bits;
 * FactsOf reads the bits of a state, and StatePredicateTest compares a predicate with its own bit
 * over a run of state numbers. A new state needs a row with the right bits as soon as one
 * predicate holds for it. The other tests pin exact results, so a changed bar or text has to be
 * changed here too.
 */
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Engine/Application/BriskenStateChangeRequest.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace Kelvor::Brisken::Test {
namespace {

using State = BriskenState;
using Batch = BatchManipulationType;
using Single = SingleManipulationType;

// Takes plain numbers so that tests can also ask about values without a named state, such as -1 or
// 99.
State S(int value)
{
    return static_cast<State>(value);
}

// What a screen is, as the rest of the interface asks about it.
enum Fact : unsigned {
    // Has to stay 0. It is also what FactsOf answers for a value that is no screen, and 0 masked
    // with any bit is 0, so the predicates are expected to say false.
    NONE = 0,
    // A fact has a bit of its own, so facts combine with | and are asked for with &. SearchPlaces
    // holds 1 | 16 = 17: masked with PLACES that leaves 16, masked with VIEWER it leaves 0.
    SEARCH_RESULTS = 1 << 0, // lists what a search found
    VIEWER = 1 << 1, // one photo with the viewer's bars
    EMPTY_PAGE = 1 << 2, // shows the empty-state page when it holds nothing
    ARCHIVE = 1 << 3, // deletes for good and restores
    PLACES = 1 << 4, // places, where delete does nothing
    CHOOSES_FOR_PARENT = 1 << 5, // adds what is chosen to an album
};

struct Screen {
    State state;
    // Plain unsigned, because two facts joined with | give an integer, which C++ does not turn
    // back into a Fact by itself.
    unsigned facts;
};

// Every value a state can take; values missing here (21, 22, 35 and beyond, -1) are no screen at all.
std::vector<Screen> const SCREENS = {
    {State::Default, NONE},
    {State::ViewAllPhoto, EMPTY_PAGE},
    {State::ViewAllAlbums, EMPTY_PAGE},
    {State::ViewAlbum, NONE},
    {State::ViewFavorites, EMPTY_PAGE},
    {State::ViewFavoritesAlbums, NONE},
    {State::ViewFavoritesPhoto, NONE},
    {State::ViewAllPersons, NONE},
    {State::ViewPerson, NONE},
    {State::ViewAllPlaces, PLACES},
    {State::ViewPlace, PLACES},
    {State::ViewSimilarPhotos, EMPTY_PAGE},
    {State::ViewTag, EMPTY_PAGE},
    {State::ViewTagAlbums, NONE},
    {State::ViewTagPhoto, NONE},
    {State::ViewPhoto, VIEWER},
    {State::ChoosePhotoOrAlbum, CHOOSES_FOR_PARENT},
    {State::AddNewAlbum, NONE},
    {State::SearchPhotos, SEARCH_RESULTS},
    {State::SearchAlbums, SEARCH_RESULTS},
    {State::SearchTags, SEARCH_RESULTS},
    {State::SearchPlaces, SEARCH_RESULTS | PLACES},
    {State::ViewArchive, ARCHIVE | EMPTY_PAGE},
    {UNENTERED_ARCHIVE_STATE_25, ARCHIVE},
    {UNENTERED_ARCHIVE_STATE_26, ARCHIVE},
    {State::ViewArchivePhoto, ARCHIVE | VIEWER},
    {State::ViewPhotoAddedToAlbum, VIEWER | CHOOSES_FOR_PARENT},
    {State::ViewPhotoInFullScreen, VIEWER},
    {State::ViewPlacePhoto, PLACES | VIEWER},
    {State::ViewPersonPhoto, NONE}, // one photo of a person, yet not counted as a viewer screen
    {State::ViewSimilarPhoto, VIEWER},
    {State::ViewUnorderedPhoto, EMPTY_PAGE},
    {State::EmptyState, NONE},
};

// The first matching row wins, so a state listed twice would answer with the facts of its first
// row only.
unsigned FactsOf(int value)
{
    for (auto const& screen : SCREENS)
        if (static_cast<int>(screen.state) == value)
            return screen.facts;
    // Not an error: the predicate test walks over numbers without a row on purpose, and the
    // predicates have to reject them.
    return NONE;
}

// Ties one predicate to the one bit it has to agree with. The name becomes part of the test's
// name, so it may hold only letters, digits and underscores and must differ from the names of the
// other cases.
struct PredicateCase {
    char const* name;
    bool (*predicate)(BriskenState);
    Fact fact;
};

// GoogleTest finds this through the namespace of PredicateCase, so the two have to stay together.
// Without it a failure would show the parameter as raw bytes.
void PrintTo(PredicateCase const& c, std::ostream* os)
{
    *os << c.name;
}

class StatePredicateTest : public ::testing::TestWithParam<PredicateCase> {};

// Checks both directions: a predicate that says yes to a screen too many fails just like one that
// misses a screen.
TEST_P(StatePredicateTest, HoldsForTheScreensOfItsKind)
{
    // Tries 42 values, from below the first state to past the last one in the table. The != 0 is
    // needed because a mask leaves the value of the bit: for an archive state it leaves 8, which
    // would not equal the true that IsArchiveState returns. EXPECT lets the loop go on, so one run
    // reports all the states that disagree.
    for (int value = -1; value <= 40; ++value)
        EXPECT_EQ(GetParam().predicate(S(value)), (FactsOf(value) & GetParam().fact) != 0) << "state " << value;
}

// Apart from NONE, each Fact has its predicate here; a new Fact stays unchecked until it gets a
// case as well. The lambda at the end replaces the running number in the test's name, which gives
// Stub/StatePredicateTest.HoldsForTheScreensOfItsKind/Search for the first case.
INSTANTIATE_TEST_SUITE_P(
    Stub, StatePredicateTest,
    ::testing::Values(PredicateCase{"Search", &IsSearchState, SEARCH_RESULTS},
                      PredicateCase{"ViewPhoto", &IsViewPhotoState, VIEWER},
                      PredicateCase{"NeedsEmpty", &NeedsEmptyState, EMPTY_PAGE},
                      PredicateCase{"Archive", &IsArchiveState, ARCHIVE}, PredicateCase{"Place", &IsPlaceState, PLACES},
                      PredicateCase{"AddItemToParent", &IsAddItemToParentState, CHOOSES_FOR_PARENT}),
    [](auto const& info) { return std::string(info.param.name); });

TEST(StubTest, StateNamesCoverTheNamedScreensOnly)
{
    EXPECT_EQ(BriskenStateToString(State::EmptyState), "EmptyState");
    EXPECT_EQ(BriskenStateToString(State::ViewUnorderedPhoto), "ViewUnorderedPhoto");
    EXPECT_EQ(BriskenStateToString(State::Default), "Default");
    // Real screens, yet without a name: an empty text does not mean that the state is unknown.
    EXPECT_TRUE(BriskenStateToString(State::SearchPhotos).isEmpty());
    EXPECT_TRUE(BriskenStateToString(State::ViewArchive).isEmpty());
    // Counts the names instead of listing them: 19 of the 35 values from 0 to 34 have one. A state
    // that gains or loses its name changes the sum even when no line above mentions it.
    int named = 0;
    for (int value = 0; value <= 34; ++value)
        named += BriskenStateToString(S(value)).isEmpty() ? 0 : 1;
    EXPECT_EQ(named, 19);
}

TEST(StubTest, ItemTypeWordsLeaveTagsWithout)
{
    // The singular comes first and the plural second. A tag gets two empty words, so text built
    // from the pair has to cope with that.
    EXPECT_EQ(ItemTypeToString(ItemType::Album), std::make_pair(QString("album"), QString("albums")));
    EXPECT_EQ(ItemTypeToString(ItemType::Person), std::make_pair(QString("person"), QString("persons")));
    EXPECT_EQ(ItemTypeToString(ItemType::Tag), std::make_pair(QString(), QString()));
}

TEST(StubTest, MultiSelectionBarsPerState)
{
    // Vectors compare element by element, so the order on the bar counts as much as its content.
    std::vector<Batch> const photos = {Batch::Rename,     Batch::Favorite, Batch::Tags,  Batch::Duplicates,
                                       Batch::AddToAlbum, Batch::Export,   Batch::Delete};
    EXPECT_EQ(GetBatchManipulationTypesControlsForState(State::ViewAlbum), photos);
    EXPECT_EQ(GetBatchManipulationTypesControlsForState(State::ViewUnorderedPhoto), photos);
    // The parentheses around the list keep the macro from taking the commas between the braces as
    // separators of its own arguments. The list with the single Export below has no comma and does
    // without them.
    EXPECT_EQ(GetBatchManipulationTypesControlsForState(State::SearchAlbums),
              (std::vector<Batch>{Batch::Favorite, Batch::Tags, Batch::Export, Batch::Delete}));
    // The photo bar without Duplicates and Delete; the five that remain keep their order.
    EXPECT_EQ(GetBatchManipulationTypesControlsForState(State::SearchPlaces),
              (std::vector<Batch>{Batch::Rename, Batch::Favorite, Batch::Tags, Batch::AddToAlbum, Batch::Export}));
    EXPECT_EQ(GetBatchManipulationTypesControlsForState(State::ViewAllPlaces), std::vector<Batch>{Batch::Export});
    // The spacer is an entry of the list like the others, so code that walks the result meets
    // three entries here, of which two are actions.
    EXPECT_EQ(GetBatchManipulationTypesControlsForState(State::ViewArchive),
              (std::vector<Batch>{Batch::DeletePermanently, Batch::Spacer, Batch::Restore}));
    // These two states offer nothing for a multiple selection: the result is an empty list, not
    // some default bar.
    EXPECT_TRUE(GetBatchManipulationTypesControlsForState(State::SearchTags).empty());
    EXPECT_TRUE(GetBatchManipulationTypesControlsForState(State::ChoosePhotoOrAlbum).empty());
}

TEST(StubTest, SinglePhotoBarsPerState)
{
    std::vector<Single> const defaults = {Single::Favorite,   Single::Delete, Single::OpenWithEditor,
                                          Single::AddToAlbum, Single::Tags,   Single::Export};
    // No bar at all, although the state counts as a viewer screen: here the photo is being chosen
    // for an album.
    EXPECT_TRUE(GetSingleManipulationTypesControlsForState(State::ViewPhotoAddedToAlbum).empty());
    EXPECT_EQ(GetSingleManipulationTypesControlsForState(State::ViewPhotoInFullScreen), defaults);
    // 99 is no state, and an unknown number falls back to the default bar instead of an empty one.
    EXPECT_EQ(GetSingleManipulationTypesControlsForState(S(99)), defaults);
    // The same six actions as the defaults in another order, so the two lists cannot be merged
    // into one.
    EXPECT_EQ(GetSingleManipulationTypesControlsForState(State::ViewSimilarPhoto),
              (std::vector<Single>{Single::Favorite, Single::Tags, Single::AddToAlbum, Single::OpenWithEditor,
                                   Single::Export, Single::Delete}));
    EXPECT_EQ(GetSingleManipulationTypesControlsForState(State::ViewArchivePhoto),
              (std::vector<Single>{Single::DeletePermanently, Single::Spacer, Single::Restore}));
}

TEST(StubTest, IdentifierListsRoundTripAndKeepEmptyParts)
{
    EXPECT_EQ(ModelMimeDataConstant::StrToList(ModelMimeDataConstant::ListToStr({"a", "b"})), QStringList({"a", "b"}));
    // Each single space separates, so two in a row enclose an empty part. An identifier that
    // contains a space would therefore come back as two.
    EXPECT_EQ(ModelMimeDataConstant::StrToList("a  b"), QStringList({"a", "", "b"}));
    // Splitting gives at least this one empty part. An empty list becomes an empty text and
    // returns as a list of one empty identifier, so the round trip does not hold for it.
    EXPECT_EQ(ModelMimeDataConstant::StrToList(""), QStringList({""}));
    EXPECT_EQ(ModelMimeDataConstant::ListToStr({}), "");
    EXPECT_EQ(ModelMimeDataConstant::MODEL_PREVIEW_ITEMS_IDS, "modelPreview/ids");
}

TEST(StubTest, EveryChannelTextIsItsNameSaveTwoAndAllAreDistinct)
{
    namespace C = IObjectsConnectorID;
    // Holds the addresses of the constants, not copies, so that the loop can recognise a channel
    // by identity even where its text differs from its name.
    std::vector<std::pair<QString const*, char const*>> const channels = {
        {&C::ADD_BRISKEN_EVENT_HANLDER, "ADD_BRISKEN_EVENT_HANLDER"},
        {&C::ADD_CHILD_TO_PARENT, "ADD_CHILD_TO_PARENT"},
        {&C::ADD_DATA_TO_TAG_DIALOG, "ADD_DATA_TO_TAG_DIALOG"},
        {&C::ADD_PHOTO_TO_ALBUM, "ADD_PHOTO_TO_ALBUM"},
        {&C::ADD_SELECTED_DATA_TO_TAG_DIALOG, "ADD_SELECTED_DATA_TO_TAG_DIALOG"},
        {&C::ADD_SELECTED_PHOTO_TO_ALBUM, "ADD_SELECTED_PHOTO_TO_ALBUM"},
        {&C::AFTER_DATA_CHANGED, "AFTER_DATA_CHANGED"},
        {&C::APPLICATION_STARTED, "APPLICATION_STARTED"},
        {&C::ARCHIVE_STORAGE_DURATION_CHANGED, "ARCHIVE_STORAGE_DURATION_CHANGED"},
        {&C::BRISKEN_NOTIFY, "BRISKEN_NOTIFY"},
        {&C::BRISKEN_STATE_CHANGE_REQUEST, "BRISKEN_STATE_CHANGE_REQUEST"},
        {&C::BEFORE_DATA_CHANGED, "BEFORE_DATA_CHANGED"},
        {&C::CHECK_CONTAINS_ALBUMS_ON_DATA_BY_NAMES, "CHECK_CONTAINS_ALBUMS_ON_DATA_BY_NAMES"},
        {&C::CHECK_CONTAINS_TAGS_ON_DATA, "CHECK_CONTAINS_TAGS_ON_DATA"},
        {&C::CLUSTERIZE_SELECTED, "CLUSTERIZE_SELECTED"},
        {&C::CREATE_NEW_TAG, "CREATE_NEW_TAG"},
        {&C::DATA_WAS_CHANGED, "DATA_WAS_CHANGED"},
        {&C::DATA_WAS_RENAMED, "DATA_WAS_RENAMED"},
        {&C::DATA_COUNT_WAS_CHANGED, "DATA_COUNT_WAS_CHANGED"},
        {&C::DATASOURCE_REQUEST_IS_CHILD_OF_CACHE_RESET, "DATASOURCE_REQUEST_IS_CHILD_OF_CACHE_RESET"},
        {&C::DELETE_BRISKEN_EVENT_HANDLER, "DELETE_BRISKEN_EVENT_HANDLER"},
        {&C::DELETE_DUPLICATED_DATA, "DELETE_DUPLICATED_DATA"},
        {&C::DELETE_SELECTED_DATA, "DELETE_SELECTED_DATA"},
        {&C::DELETE_SELECTED_DATA_PERMANENTLY, "DELETE_SELECTED_DATA_PERMANENTLY"},
        {&C::FULL_SCREEN_MODE_ACTIVATED, "FULL_SCREEN_MODE_ACTIVATED"},
        {&C::EXPLORE_DATA, "EXPLORE_DATA"},
        {&C::EXPLORE_SELECTED_DATA, "EXPLORE_SELECTED_DATA"},
        {&C::EXPORT_DATA, "EXPORT_DATA"},
        {&C::EXPORT_DATA_REQUEST, "EXPORT_DATA_REQUEST"},
        {&C::EXPORT_SELECTED_DATA, "EXPORT_SELECTED_DATA"},
        {&C::FIND_FILE, "FIND_FILE"},
        {&C::GET_DATA_FOR_FACE_PREVIEW, "GET_DATA_FOR_FACE_PREVIEW"},
        {&C::GET_FILE_WATCHER, "GET_FILE_WATCHER"},
        {&C::GET_NEW_TAG_PARAMETERS, "GET_NEW_TAG_PARAMETERS"},
        {&C::GET_PATH_FOR_COLLAGE_PREVIEW, "GET_PATH_FOR_COLLAGE_PREVIEW"},
        {&C::INVERT_FAVORITE_FOR_SELECTED, "INVERT_FAVORITE_FOR_SELECTED"},
        {&C::IS_FAVORITE, "IS_FAVORITE"},
        {&C::LOAD_PHOTOS, "LOAD_PHOTOS"},
        {&C::MODEL_PREVIEW_WAS_CHANGED, "MODEL_PREVIEW_WAS_CHANGED"},
        {&C::NOTIFY_DATA_RECEIVED, "NOTIFY_DATA_RECEIVED"},
        {&C::OPEN_FILES, "OPEN_FILES"},
        {&C::OPEN_FILES_WITH_EDITOR, "OPEN_FILES_WITH_EDITOR"},
        {&C::OPEN_SELECTED_WITH_EDITOR, "OPEN_SELECTED_WITH_EDITOR"},
        {&C::OPEN_WITH_EDITOR_IPC, "OPEN_WITH_EDITOR_IPC"},
        {&C::OPENED_WITH_EDITOR, "OPENED_WITH_EDITOR"},
        {&C::PROCESS_DATA, "PROCESS_DATA"},
        {&C::PROCESS_SELECTED_DATA, "PROCESS_SELECTED_DATA"},
        {&C::REGISTER_DATASOURCE_REQUEST_CHILDREN_COUNT, "REGISTER_DATASOURCE_REQUEST_CHILDREN_COUNT"},
        {&C::REGISTER_DATASOURCE_REQUEST_DAYS_LEFT, "REGISTER_DATASOURCE_REQUEST_DAYS_LEFT"},
        {&C::REGISTER_DATASOURCE_REQUEST_IS_CHILD_OF, "REGISTER_DATASOURCE_REQUEST_IS_CHILD_OF"},
        {&C::REGISTER_FACE_PREVIEW_REQUEST, "REGISTER_FACE_PREVIEW_REQUEST"},
        {&C::REGISTER_UPDATE_REQUEST, "REGISTER_UPDATE_REQUEST"},
        {&C::REMOVE_TAG_FROM_DATA, "REMOVE_TAG_FROM_DATA"},
        {&C::REMOVE_TAG_FROM_SELECTED_DATA, "REMOVE_TAG_FROM_SELECTED_DATA"},
        {&C::RENAME_DATA, "RENAME_DATA"},
        {&C::RENAME_SELECTED_DATA, "RENAME_SELECTED_DATA"},
        {&C::RESET_UNDO, "RESET_UNDO"},
        {&C::RESTORE_SELECTED_DATA, "RESTORE_SELECTED_DATA"},
        {&C::SET_FAVORITE, "SET_FAVORITE"},
        {&C::SET_ICON_TAG, "SET_ICON_TAG"},
        {&C::SET_SELECTED_FAVORITE, "SET_SELECTED_FAVORITE"},
        {&C::SHOW_ALBUM_INFO, "SHOW_ALBUM_INFO"},
        {&C::SHOW_DATA_INFO, "SHOW_DATA_INFO"},
        {&C::SHOW_DUPLICATE_DIALOG_SELECTED, "SHOW_DUPLICATE_DIALOG_SELECTED"},
        {&C::SHOW_DUPLICATE_DIALOG_SINGLE, "SHOW_DUPLICATE_DIALOG_SINGLE"},
        {&C::SHOW_MAIN_WINDOW, "SHOW_MAIN_WINDOW"},
        {&C::SHOW_PHOTO_NAME_CHANGED, "SHOW_PHOTO_NAME_CHANGED"},
        {&C::SORT_MODEL_BY_CHANGE_DONE, "SORT_MODEL_BY_CHANGE_DONE"},
        {&C::SORT_MODEL_BY_CHANGE_REQUEST, "SORT_MODEL_BY_CHANGE_REQUEST"},
        {&C::SORT_MODEL_BY_CHECK, "SORT_MODEL_BY_CHECK"},
        {&C::UNREGISTER_DATASOURCE_REQUEST, "UNREGISTER_DATASOURCE_REQUEST"},
        {&C::UNREGISTER_FACE_PREVIEW_REQUEST, "UNREGISTER_FACE_PREVIEW_REQUEST"},
        {&C::UPDATE_NEW_ALBUM_STATE, "UPDATE_NEW_ALBUM_STATE"},
        {&C::SHOW_DEMO, "SHOW_DEMO"},
        {&C::DEMO_MODE_ACTIVATED, "DEMO_MODE_ACTIVATED"},
        {&C::RESET_DEMO_MODE, "RESET_DEMO_MODE"},
        {&C::DEMO_FINISHED, "DEMO_FINISHED"},
    };
    // Notices a row lost in an edit. A new channel needs a row and a higher number both here and
    // after the loop.
    ASSERT_EQ(channels.size(), 77u);
    std::set<QString> texts;
    for (auto const& [text, name] : channels) {
        // Stands before the skip, so the two channels with a text of their own take part in the
        // search for duplicates too.
        texts.insert(*text);
        if (text == &C::CHECK_CONTAINS_TAGS_ON_DATA || text == &C::DEMO_MODE_ACTIVATED)
            continue;
        EXPECT_EQ(*text, name);
    }
    // A set drops repeats: if two channels shared a text, only 76 would be left.
    EXPECT_EQ(texts.size(), 77u);
    // The two skipped in the loop are pinned to the texts they really carry, which differ from the
    // names of their constants.
    EXPECT_EQ(C::CHECK_CONTAINS_TAGS_ON_DATA, "IS_CONTAINS_TAGS_ON_DATA");
    EXPECT_EQ(C::DEMO_MODE_ACTIVATED, "ACTIVATE_DEMO_MODE");
    EXPECT_EQ(BriskenStateChangeRequest::KEY_DATA_MODELS, "KEY_DATA_MODELS");
}

TEST(StubTest, AStateChangeRequestStartsAccepted)
{
    // Nothing touches the request between its construction and the checks, so it counts as
    // accepted until someone writes a refusal into it.
    BriskenStateChangeRequest request(State::ViewAlbum, State::ViewArchive);
    EXPECT_TRUE(request.accepted);
    EXPECT_TRUE(request.data.isEmpty());
}

} // namespace
} // namespace Kelvor::Brisken::Test
