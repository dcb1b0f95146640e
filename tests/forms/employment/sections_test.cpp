// The sections of Anlage N that only store and load: wages, double household, meals.
#include <gtest/gtest.h>

#include "forms/employment/EST99NArbeitslohn.h"
#include "forms/employment/EST99NDoppelterHaushalt.h"
#include "forms/employment/EST99NPBVerpflegung.h"
#include "forms/employment/employment_test_helpers.h"

namespace {

using member_table::Listing;

// The fixture supplies db from member_table::DatabaseTest; each test makes its records on it.
class SectionsTest : public member_table::DatabaseTest {};

// Arbeitslohn has seven flags at slots 0 to 6, ten amounts at 0 to 9 and seven strings at 0 to 6,
// which makes the 24 fields the listing reports.
TEST_F(SectionsTest, MemberTables) {
    member_table::ExpectMemberTable<EST99NArbeitslohn>(db, {
                                                               {"m_Rente", FeldTypUShort, 0},
                                                               {"m_Versorgungsbezuege", FeldTypUShort, 1},
                                                               {"m_EhegattenArbeitsvertrag", FeldTypUShort, 2},
                                                               {"m_VorstandOhneAltersversorgung", FeldTypUShort, 3},
                                                               {"m_VorstandMitAltersversorgung", FeldTypUShort, 4},
                                                               {"m_Beamter", FeldTypUShort, 5},
                                                               {"m_bFreibetragPara3Nr26", FeldTypUShort, 6},
                                                               {"m_LohnGmbHGF", FeldTypBetrag, 0},
                                                               {"m_StFreieAufwandsentschaedigung", FeldTypBetrag, 1},
                                                               {"m_ALOhneSteuerabzug", FeldTypBetrag, 2},
                                                               {"m_ALAuslandsDMGrenzgaenger", FeldTypBetrag, 3},
                                                               {"m_ALAuslandsWaehrungGrenzgaenger", FeldTypBetrag, 4},
                                                               {"m_AndereLohnersatzleistung", FeldTypBetrag, 5},
                                                               {"m_LohnAls", FeldTypBetrag, 6},
                                                               {"m_AbzugssteuerSFR", FeldTypBetrag, 7},
                                                               {"m_AbzugssteuerDM", FeldTypBetrag, 8},
                                                               {"m_StFrei630", FeldTypBetrag, 9},
                                                               {"m_StaatATE", FeldTypPtString, 0},
                                                               {"m_VorstandMitAltersversAls", FeldTypPtString, 1},
                                                               {"m_VorstandOhneAltersversAls", FeldTypPtString, 2},
                                                               {"m_StFreieAufwandTaetigkeit", FeldTypPtString, 3},
                                                               {"m_GrenzgaengerStaat", FeldTypPtString, 4},
                                                               {"m_AuslandsStaat", FeldTypPtString, 5},
                                                               {"m_AngabenNichtBeschaeftigung", FeldTypPtString, 6},
                                                           });
    // In the household section, flags and integers share one run of slots that skips slot 1, and
    // the amounts skip slot 5. With 13 integer slots, 8 amounts, 4 strings and 5 dates, it has 30
    // fields.
    member_table::ExpectMemberTable<EST99NDoppelterHaushalt>(db, {
                                                                     {"m_fKeinEigHausstand", FeldTypUShort, 0},
                                                                     {"m_nHeimFahrtAnzahl", FeldTypInt, 2},
                                                                     {"m_nHeimFahrtKM", FeldTypInt, 3},
                                                                     {"m_fHeimFahrtPriv", FeldTypUShort, 4},
                                                                     {"m_fHeimFahrtOeff", FeldTypUShort, 5},
                                                                     {"m_nErstFahrtKM", FeldTypInt, 6},
                                                                     {"m_fErstFahrtPriv", FeldTypUShort, 7},
                                                                     {"m_fErstFahrtOeff", FeldTypUShort, 8},
                                                                     {"m_AlteUnterkunftNein", FeldTypUShort, 9},
                                                                     {"m_AlteUnterkunftJa", FeldTypUShort, 10},
                                                                     {"m_nTageMehraufw8h", FeldTypInt, 11},
                                                                     {"m_nTageMehraufw14h", FeldTypInt, 12},
                                                                     {"m_nTageMehraufw24h", FeldTypInt, 13},
                                                                     {"m_AllgemeinBetrag", FeldTypBetrag, 0},
                                                                     {"m_Sum58Bis61", FeldTypBetrag, 1},
                                                                     {"m_SumMehrVerpf", FeldTypBetrag, 2},
                                                                     {"m_SumHeimfahrt", FeldTypBetrag, 3},
                                                                     {"m_SumZ58Sum", FeldTypBetrag, 4},
                                                                     {"m_KostUnterkArbOrt", FeldTypBetrag, 6},
                                                                     {"m_HeimFahrtEinzel", FeldTypBetrag, 7},
                                                                     {"m_ErstFahrtDMKM", FeldTypBetrag, 8},
                                                                     {"m_Allgemein", FeldTypPtString, 0},
                                                                     {"m_Hausstand", FeldTypPtString, 1},
                                                                     {"m_Grund", FeldTypPtString, 2},
                                                                     {"m_Beschaeftigungsort", FeldTypPtString, 3},
                                                                     {"m_HausstandSeit", FeldTypPtDate, 0},
                                                                     {"m_EhegatteBis", FeldTypPtDate, 1},
                                                                     {"m_EhegatteVom", FeldTypPtDate, 2},
                                                                     {"m_Bis", FeldTypPtDate, 3},
                                                                     {"m_Von", FeldTypPtDate, 4},
                                                                 });
    // The meal section's flags and integers start at slot 3, leaving slots 0 to 2 unused; with one
    // amount that makes 6 fields.
    member_table::ExpectMemberTable<EST99NPBVerpflegung>(db, {
                                                                 {"m_nTaetigUeber10", FeldTypInt, 3},
                                                                 {"m_nTaetigUeber14", FeldTypInt, 4},
                                                                 {"m_nTaetigUeber24", FeldTypInt, 5},
                                                                 {"m_bEinsatzWechselTaet", FeldTypUShort, 6},
                                                                 {"m_bFahrtaet", FeldTypUShort, 7},
                                                                 {"m_SumPBVerpflTaet", FeldTypBetrag, 0},
                                                             });

    EST99NArbeitslohn wages(&db);
    EST99NDoppelterHaushalt household(&db);
    EST99NPBVerpflegung meals(&db);
    // With the second argument set, each listing is the single field-count line, so none of the
    // three adds the pointer lines the card's listing carries.
    EXPECT_EQ(Listing(wages, true), std::vector<std::string>{"24 fields"});
    EXPECT_EQ(Listing(household, true), std::vector<std::string>{"30 fields"});
    EXPECT_EQ(Listing(meals, true), std::vector<std::string>{"6 fields"});
    EXPECT_EQ(wages.IsEmpty() + household.IsEmpty() + meals.IsEmpty(), 0);
}

// Values under the indices that no member takes are neither loaded nor overwritten.
TEST_F(SectionsTest, UnusedIndicesAreLeftAlone) {
    // Slot 1 of the integers and slot 5 of the amounts belong to no household member; they get 77
    // and 7.5. Slot 2 gets 12 for m_nHeimFahrtAnzahl so that loading can be seen to work.
    auto* householdRec = new StFormularDimension(&db);
    householdRec->SetInt(1, 77);
    householdRec->SetDouble(PtKindBetrag, 5, 7.5);
    householdRec->SetInt(2, 12);  // m_nHeimFahrtAnzahl
    EST99NDoppelterHaushalt household(householdRec);
    EXPECT_EQ(household.m_nHeimFahrtAnzahl, 12);
    household.m_nHeimFahrtKM = 40;
    household.m_KostUnterkArbOrt = 3600;
    // Store puts 3600 into amount slot 6, yet slots 1 and 5 still hold 77 and 7.5 afterwards, so
    // Store writes only the slots that a member takes.
    ASSERT_EQ(household.Store(1, 0), 0);
    EXPECT_EQ(householdRec->GetInt(1), 77);
    EXPECT_EQ(householdRec->GetDouble(PtKindBetrag, 5), 7.5);
    EXPECT_EQ(householdRec->GetDouble(PtKindBetrag, 6), 3600);

    // Integer slots 0 to 2 lie outside the meal section's table and get 100, 101 and 102. After
    // m_nTaetigUeber10 is set and stored, slot 3 holds 5 while those three keep their values.
    auto* mealsRec = new StFormularDimension(&db);
    for (int i = 0; i < 3; ++i) mealsRec->SetInt(i, 100 + i);
    EST99NPBVerpflegung meals(mealsRec);
    meals.m_nTaetigUeber10 = 5;
    ASSERT_EQ(meals.Store(1, 0), 0);
    EXPECT_EQ(mealsRec->GetInt(3), 5);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(mealsRec->GetInt(i), 100 + i);
}

// Nothing converts or sums: paired values and sums hold what was set, and a flag
// keeps the low 16 bits of what its record holds.
TEST_F(SectionsTest, NoValueIsDerived) {
    // m_ALAuslandsWaehrungGrenzgaenger and m_AbzugssteuerSFR each have a paired member. After a
    // round trip, m_ALAuslandsDMGrenzgaenger keeps the 1 it was given and m_AbzugssteuerDM stays
    // 0, so neither Store nor loading computes one value from the other.
    EST99NArbeitslohn wages(&db);
    wages.m_ALAuslandsWaehrungGrenzgaenger = 1000;
    wages.m_AbzugssteuerSFR = 45;
    wages.m_ALAuslandsDMGrenzgaenger = 1;
    ASSERT_EQ(wages.Store(1, 0), 0);
    // A new map on the stored record loads what Store wrote, which is how each check here sees the
    // stored values.
    EST99NArbeitslohn wagesAgain(static_cast<StFormularDimension*>(wages.GetObject()));
    EXPECT_EQ(wagesAgain.m_ALAuslandsWaehrungGrenzgaenger, 1000);
    EXPECT_EQ(wagesAgain.m_ALAuslandsDMGrenzgaenger, 1);
    EXPECT_EQ(wagesAgain.m_AbzugssteuerDM, 0);

    EST99NDoppelterHaushalt household(&db);
    // m_AlteUnterkunftJa and m_AlteUnterkunftNein are both set and both come back as 1, so nothing
    // clears one for the other. m_SumMehrVerpf keeps 99 although m_nTageMehraufw8h is 20, so the
    // sum is not recomputed from the days.
    household.m_AlteUnterkunftJa = 1;
    household.m_AlteUnterkunftNein = 1;
    household.m_nTageMehraufw8h = 20;
    household.m_SumMehrVerpf = 99;
    ASSERT_EQ(household.Store(1, 0), 0);
    // Written straight into integer slot 0 after the Store, 0x10001 is 65537, that is 65536 plus
    // 1; the reloaded flag keeps only the low 16 bits and so reads 1.
    household.GetObject()->SetInt(0, 0x10001);  // m_fKeinEigHausstand
    // This map is built after the direct write, so it loads 0x10001 rather than the value the
    // first map stored.
    EST99NDoppelterHaushalt again(static_cast<StFormularDimension*>(household.GetObject()));
    EXPECT_EQ(again.m_AlteUnterkunftJa, 1);
    EXPECT_EQ(again.m_AlteUnterkunftNein, 1);
    EXPECT_EQ(again.m_SumMehrVerpf, 99);
    EXPECT_EQ(again.m_fKeinEigHausstand, 1);
}

}  // namespace
