// Set classes make and hand out their elements by the element's own class, beside the
// calls by base class.
#include "base/EST99GetrennteVeranlDaten.h"
#include "base/EST99StBBetriebsstaette.h"
#include "base/EST99StErklAlternative.h"
#include "base/EST99StammTabellen.h"
#include "base/EST99SteuerZahlung.h"
#include "estbase/src/e99kind.h"
#include "forms/income/EST99AUS.h"
#include "forms/income/EST99AUSEinkuenfte.h"
#include "forms/income/EST99KSO.h"
#include "forms/income/EST99U.h"
#include "forms/income/EST99Unterhalt.h"
#include "forms/income/EST99VGTeilbetrieb.h"
#include "forms/main/EST99AndereAussergBel.h"
#include "forms/main/EST99Ausbildungsfreibetrag.h"
#include "forms/main/EST99Bausparkasse.h"
#include "forms/main/EST99Kinderbetreuung.h"
#include "forms/main/EST99Schulgeld.h"
#include "forms/main/EST99Spenden.h"
#include "forms/main/EST99UnterhBeduerftPers.h"
#include "forms/main/EST99Versicherung.h"
#include "forms/main/EST99Zinsen.h"
#include "forms/property/EST9982ab.h"
#include "forms/property/EST99FW.h"
#include "forms/property/EST99V.h"
#include "forms/property/EST99VWerbungskosten.h"
#include "forms/property/EST99WertEntwicklung.h"
#include "forms/property/EST99Wirtschaftsgut.h"

#include "base/member_table.h"

#include <concepts>
#include <type_traits>

namespace {

// Form sets are made from whole form records, while all other sets are made from sub-records; the
// concepts below use this to pick the argument type of CreateElementMap.
template <class Set>
using RecordOf = std::conditional_t<std::is_base_of_v<MapFormularSet, Set>, StFormular, StFormularDimension>;

// A host's `E* e = set.CreateElementMap(record);` compiles, and so does `E* e =
// set.CreateDummyElement();` on a set of sub-records.
template <class Set, class E>
concept TypedSet = requires(Set set, E* out, RecordOf<Set>* record) {
    { set.CreateNewElement(out, true, true) } -> std::same_as<int>;
    { set.baseGet(out, 0L, SeekAbsolute) } -> std::same_as<int>;
    { set.CreateElementMap(record) } -> std::convertible_to<E*>;
} && (std::is_base_of_v<MapFormularSet, Set> || requires(Set set) {
    { set.CreateDummyElement() } -> std::convertible_to<E*>;
});
// Result-row sets only hand out elements by class; they are used as query targets and do not
// create elements.
template <class Rows, class E>
concept TypedRows = requires(Rows rows, E* out) {
    { rows.baseGet(out, 0L, SeekAbsolute) } -> std::same_as<int>;
};
// Reference holders only build the map for a referenced sub-record; they neither create nor walk
// elements.
template <class Refs, class E>
concept TypedRefs = requires(Refs refs, StFormularDimension* record) {
    { refs.CreateElementMap(record) } -> std::convertible_to<E*>;
};

// Every set class of the module with its element class.
static_assert(TypedSet<EST99SteuerZahlungSet, EST99SteuerZahlung>);
static_assert(TypedSet<EST99GetrennteVeranlDatenSet, EST99GetrennteVeranlDaten>);
static_assert(TypedSet<EST99SAGBSet, EST99SAGB>);
static_assert(TypedSet<EST99SErtragsanteilSet, EST99SErtragsanteil>);
static_assert(TypedSet<EST99SKBPBSet, EST99SKBPB>);
static_assert(TypedSet<EST99SKiStSet, EST99SKiSt>);
static_assert(TypedSet<EST99SKirchgeldSet, EST99SKirchgeld>);
static_assert(TypedSet<EST99SLaenderDrittelungSet, EST99SLaenderDrittelung>);
static_assert(TypedSet<EST99StBBetriebsstaetteSet, EST99StBBetriebsstaette>);
static_assert(TypedSet<EST99StBBetriebsstaettenGemeindeSet, EST99StBBetriebsstaettenGemeinde>);
static_assert(TypedSet<EST99KindSet, EST99Kind>);
static_assert(TypedSet<EST99AusbildungsfreibetragSet, EST99Ausbildungsfreibetrag>);
static_assert(TypedSet<EST99AndereAussergBelSet, EST99AndereAussergBel>);
static_assert(TypedSet<EST99BausparkasseSet, EST99Bausparkasse>);
static_assert(TypedSet<EST99KinderbetreuungSet, EST99Kinderbetreuung>);
static_assert(TypedSet<EST99UnterhBeduerftPersSet, EST99UnterhBeduerftPers>);
static_assert(TypedSet<EST99VersicherungSet, EST99Versicherung>);
static_assert(TypedSet<EST99SchulgeldSet, EST99Schulgeld>);
static_assert(TypedSet<EST99SpendenSet, EST99Spenden>);
static_assert(TypedSet<EST99ZinsenSet, EST99Zinsen>);
static_assert(TypedSet<EST99WirtschaftsgutSet, EST99Wirtschaftsgut>);
static_assert(TypedSet<EST99WertEntwicklungSet, EST99WertEntwicklung>);
static_assert(TypedSet<EST9982abSet, EST9982ab>);
static_assert(TypedSet<EST99VWerbungskostenSet, EST99VWerbungskosten>);
static_assert(TypedSet<EST99VGTeilbetriebSet, EST99VGTeilbetrieb>);
static_assert(TypedSet<EST99UnterhaltSet, EST99Unterhalt>);
static_assert(TypedSet<EST99AUSEinkuenfteSet, EST99AUSEinkuenfte>);
static_assert(TypedSet<EST99AUSSet, EST99AUS>);
static_assert(TypedSet<EST99FWSet, EST99FW>);
static_assert(TypedSet<EST99KSOSet, EST99KSO>);
static_assert(TypedSet<EST99USet, EST99U>);
static_assert(TypedSet<EST99VSet, EST99V>);

// Each row set hands out the same class as the set it is queried from.
static_assert(TypedRows<EST99SteuerZahlungDSet, EST99SteuerZahlung>);
static_assert(TypedRows<EST99GetrennteVeranlDatenDSet, EST99GetrennteVeranlDaten>);
static_assert(TypedRows<EST99SAGBDSet, EST99SAGB>);
static_assert(TypedRows<EST99SKirchgeldDSet, EST99SKirchgeld>);
static_assert(TypedRows<EST99KindDSet, EST99Kind>);
static_assert(TypedRows<EST99WirtschaftsgutDSet, EST99Wirtschaftsgut>);
static_assert(TypedRows<EST99WertEntwicklungDSet, EST99WertEntwicklung>);
static_assert(TypedRows<EST9982abDSet, EST9982ab>);
static_assert(TypedRows<EST99VWerbungskostenDSet, EST99VWerbungskosten>);

static_assert(TypedRefs<EST99KindQSet, EST99Kind>);
static_assert(TypedRefs<EST99KindQOnDemand, EST99Kind>);
// The municipality holding this reference lies inside the establishment, which is not
// complete there: the reference hands out the base class.
static_assert(TypedRefs<EST99StBBetriebsstaetteQOnDemand, FormularDimensionMapBase>);

// The calls by base class stay, and a pointer to another element class binds to neither.
static_assert(TypedSet<EST99AUSSet, FormularMapBase> && TypedSet<EST99KindSet, FormularDimensionMapBase>);
// A typed call given a pointer to an unrelated element class does not compile, so a mismatch is
// caught at build time rather than at run time.
static_assert(!TypedSet<EST99AUSSet, EST99KSO> && !TypedSet<EST99KindSet, EST99SteuerZahlung>);

// The shared fixture supplies the database db that every test here creates into.
class TypedSetTest : public member_table::DatabaseTest {};

TEST_F(TypedSetTest, SubRecordSetMakesAndHandsOutItsElementClass) {
    EST99AUS form(&db);
    EST99AUSEinkuenfteSet& set = form.m_objSetEST99AUSEinkuenfte;
    EST99AUSEinkuenfte* line = nullptr;
    // The new line is counted in the set and put on the global store list at once, ready to be
    // written on the next store.
    ASSERT_EQ(set.CreateNewElement(line, true, true), 0);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(set.GetNum(), 1);
    EXPECT_TRUE(GetGlobalStoreList()->Contains(line->GetObject()));

    EST99AUSEinkuenfte* taken = nullptr;
    ASSERT_EQ(set.baseGet(taken, 0, SeekAbsolute), 0);
    EXPECT_EQ(taken, line);
    // Every typed baseGet here is paired with a baseUnget that hands the element back.
    set.baseUnget(taken);

    // A map of another class in the set is none to the typed call; the base call still sees it.
    auto* foreign = new EST99Versicherung(&db);
    ASSERT_EQ(set.Append(foreign), 0);
    ASSERT_EQ(set.baseGet(taken, 1, SeekAbsolute), 0);
    // The call still succeeds, but it reports a map of the wrong class as null rather than casting
    // it.
    EXPECT_EQ(taken, nullptr);
    FormularDimensionMapBase* any = nullptr;
    ASSERT_EQ(set.baseGet(any, 1, SeekAbsolute), 0);
    EXPECT_EQ(any, foreign);
    // Past the last element the call fails and clears the output, so a stale pointer from an
    // earlier call does not survive.
    EXPECT_NE(set.baseGet(taken, 2, SeekAbsolute), 0);
    EXPECT_EQ(taken, nullptr);

    // Without an entry there is no database: nothing is made.
    EST99AUSEinkuenfteSet unbound;
    // The output is preset to a non-null value so that the check after the failing call shows it
    // was cleared.
    line = reinterpret_cast<EST99AUSEinkuenfte*>(&unbound);
    EXPECT_EQ(unbound.CreateNewElement(line, true, true), -1);
    EXPECT_EQ(line, nullptr);
    EXPECT_EQ(unbound.GetNum(), 0);
}

TEST_F(TypedSetTest, FormSetMakesItsFormWithTheFormsOwnExtras) {
    // The set is bound to a fresh entry in the fixture's database.
    EST99AUSSet set(new FormularMengeEintrag(&db));
    EST99AUS* made = nullptr;
    ASSERT_EQ(set.CreateNewElement(made, true, true), 0);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetObject()->GetInt(2), 1);  // the copied-income mark of a new form, stored
    EST99AUS* kept = nullptr;
    // Made but not added: the count stays at 1, and the caller owns the form and must delete it.
    ASSERT_EQ(set.CreateNewElement(kept, false, false), 0);
    EXPECT_EQ(set.GetNum(), 1);
    delete kept;

    EST99AUS* taken = nullptr;
    ASSERT_EQ(set.baseGet(taken, 0, SeekAbsolute), 0);
    EXPECT_EQ(taken, made);
    set.baseUnget(taken);
}

TEST_F(TypedSetTest, ChildSetWalksTypedAfterReloadAndInQueries) {
    EST99StErklAlternative variant(&db);
    for (const char* name : {"Anna", "Ben"}) {
        EST99Kind* kind = nullptr;
        ASSERT_EQ(variant.m_objSetEST99Kind.CreateNewElement(kind, true, false), 0);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->m_ABFBAnzusetzenMit, 100.0);  // a new child's own default
        kind->m_Vorname = name;
    }
    ASSERT_EQ(variant.Store(1, 0), 0);

    // A second map on the same record reads the stored children back instead of reusing the first
    // map's objects.
    EST99StErklAlternative reloaded(variant.GetObject());
    EST99KindSet& children = reloaded.m_objSetEST99Kind;
    std::string names;
    EST99Kind* kind = nullptr;
    // The walk stops on a nonzero result or a null element, whichever comes first.
    for (int r = children.baseGet(kind, 0, SeekAbsolute); r == 0 && kind;
         r = children.baseGet(kind, 1, SeekRelative))
        names += std::string(kind->m_Vorname.StrGet()) + ";";
    EXPECT_EQ(names, "Anna;Ben;");

    MapQuery query;
    // Sorted ascending by first name, Anna comes before Ben.
    query.SortBy("m_Vorname", SortAscending);
    EST99KindDSet rows;
    ASSERT_EQ(children.Query(&query, &rows), 0);
    ASSERT_EQ(rows.GetNum(), 2);
    // Position 0 counted from the end is the last row, which after the ascending sort is Ben.
    ASSERT_EQ(rows.baseGet(kind, 0, SeekFromEnd), 0);
    ASSERT_NE(kind, nullptr);
    EXPECT_STREQ(kind->m_Vorname.StrGet(), "Ben");
}

}  // namespace
