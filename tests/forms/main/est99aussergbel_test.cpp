// The extraordinary-burden records of the main form: other burdens, training allowances,
// household help and care, childcare and persons in need.
#include "forms/main/EST99AndereAussergBel.h"
#include "forms/main/EST99Ausbildungsfreibetrag.h"
#include "forms/main/EST99HaushaltPflege.h"
#include "forms/main/EST99Kinderbetreuung.h"
#include "forms/main/EST99UnterhBeduerftPers.h"

#include "base/member_table.h"
#include "forms/main/main_test_helpers.h"

#include <gtest/gtest.h>

namespace {

using member_table::Listing;

// No extra setup: every test here works only with the fixture's `db`.
class AussergBelTest : public member_table::DatabaseTest {};

TEST_F(AussergBelTest, MemberTables) {
    // Indices restart for each field type: two amounts at 0 and 1, one string at 0.
    member_table::ExpectMemberTable<EST99AndereAussergBel>(db, {
                                                                   {"m_Erstattet", FeldTypBetrag, 0},
                                                                   {"m_AufwandImKj", FeldTypBetrag, 1},
                                                                   {"m_ArtderBelastung", FeldTypPtString, 0},
                                                               });
    // Checked with StFormularVerweisDimension as the second argument, as is Kinderbetreuung; the
    // other three tables pass none.
    member_table::ExpectMemberTable<EST99Ausbildungsfreibetrag, StFormularVerweisDimension>(
        db, {
                {"m_verheiratet", FeldTypUShort, 0},
                {"m_FreibetragManuell", FeldTypBetrag, 0},
                {"m_FreibetragAutomatisch", FeldTypBetrag, 1},
                {"m_FreibetragAnzusetzenMit", FeldTypProzent, 0},
                {"m_Notiz", FeldTypPtString, 0},
                {"m_AuswaertigAnschriftKind", FeldTypPtString, 1},
                {"m_AufwandBABis", FeldTypPtDate, 0},
                {"m_AufwandBAVon", FeldTypPtDate, 1},
                {"m_AuswaertigBis", FeldTypPtDate, 2},
                {"m_AuswaertigVon", FeldTypPtDate, 3},
            });
    // Ints and flags share one integer sequence: the two Int fields take slots 0 and 1 and the
    // seven flags 2 to 8, so 9 + 5 + 5 + 6 = 25 fields.
    member_table::ExpectMemberTable<EST99HaushaltPflege>(db, {
                                                                 {"m_PflegePBAndereAnzahl", FeldTypInt, 0},
                                                                 {"m_HaushaltsHilfe", FeldTypInt, 1},
                                                                 {"m_PflegePBHatVorgelegen", FeldTypUShort, 2},
                                                                 {"m_PflegePBIstBeigefuegt", FeldTypUShort, 3},
                                                                 {"m_HeimunterbrMitPflege", FeldTypUShort, 4},
                                                                 {"m_HeimunterbrOhnePflege", FeldTypUShort, 5},
                                                                 {"m_HaushaltsHilfeKreuz", FeldTypUShort, 6},
                                                                 {"m_HeimunterbrEhegatte", FeldTypUShort, 7},
                                                                 {"m_HeimunterbrStpfl", FeldTypUShort, 8},
                                                                 {"m_AutoBerFreibetragPflege", FeldTypBetrag, 0},
                                                                 {"m_ManuellBerFreibetragPflege", FeldTypBetrag, 1},
                                                                 {"m_ManuellBerFreibetrag", FeldTypBetrag, 2},
                                                                 {"m_AutoBerFreibetrag", FeldTypBetrag, 3},
                                                                 {"m_HeimHaushaltAufwendungen", FeldTypBetrag, 4},
                                                                 {"m_PflegePBAnderePflegekraefte", FeldTypPtString, 0},
                                                                 {"m_PflegePBFuerPerson", FeldTypPtString, 1},
                                                                 {"m_HaushaltshilfeAntragsgrund", FeldTypPtString, 2},
                                                                 {"m_HeimunterbrArt", FeldTypPtString, 3},
                                                                 {"m_HeimunterbrAnschrift", FeldTypPtString, 4},
                                                                 {"m_HaushaltshilfeBis", FeldTypPtDate, 0},
                                                                 {"m_HaushaltshilfeVon", FeldTypPtDate, 1},
                                                                 {"m_HeimunterbrPflegeBis", FeldTypPtDate, 2},
                                                                 {"m_HeimunterbrPflegeVon", FeldTypPtDate, 3},
                                                                 {"m_HeimunterbrBis", FeldTypPtDate, 4},
                                                                 {"m_HeimunterbrVon", FeldTypPtDate, 5},
                                                             });
    // 1 flag + 4 amounts + 2 strings + 18 dates give 25 fields, each date pair listed Bis before
    // Von.
    member_table::ExpectMemberTable<EST99Kinderbetreuung, StFormularVerweisDimension>(
        db, {
                {"m_Pauschbetrag", FeldTypUShort, 0},
                {"m_StFreiAGErsatz", FeldTypBetrag, 0},
                {"m_AufwendungenBeruecksichtigt", FeldTypBetrag, 1},
                {"m_Aufwendungen", FeldTypBetrag, 2},
                {"m_PauschBetragHoehe", FeldTypBetrag, 3},
                {"m_AufwendungenArt", FeldTypPtString, 0},
                {"m_NameAnschriftKind", FeldTypPtString, 1},
                {"m_DienstleistungenBis", FeldTypPtDate, 0},
                {"m_DienstleistungenVon", FeldTypPtDate, 1},
                {"m_ZumHaushaltBis", FeldTypPtDate, 2},
                {"m_ZumHaushaltVon", FeldTypPtDate, 3},
                {"m_EhegatteKrankBis", FeldTypPtDate, 4},
                {"m_EhegatteKrankVon", FeldTypPtDate, 5},
                {"m_EhegatteBehindertBis", FeldTypPtDate, 6},
                {"m_EhegatteBehindertVon", FeldTypPtDate, 7},
                {"m_EhegatteErwerbstaetigBis", FeldTypPtDate, 8},
                {"m_EhegatteErwerbstaetigVon", FeldTypPtDate, 9},
                {"m_KrankBis", FeldTypPtDate, 10},
                {"m_KrankVon", FeldTypPtDate, 11},
                {"m_BehindertBis", FeldTypPtDate, 12},
                {"m_BehindertVon", FeldTypPtDate, 13},
                {"m_ErwerbstaetigBis", FeldTypPtDate, 14},
                {"m_ErwerbstaetigVon", FeldTypPtDate, 15},
                {"m_GemeinsamerHaushBis", FeldTypPtDate, 16},
                {"m_GemeinsamerHaushVon", FeldTypPtDate, 17},
            });
    // m_Laendergruppe is an Int in slot 3 among the flags, seven integer slots in all; 7 + 5 + 7 +
    // 7 = 26 fields.
    member_table::ExpectMemberTable<EST99UnterhBeduerftPers>(db, {
                                                                     {"m_PersonInHaushalt", FeldTypUShort, 0},
                                                                     {"m_EinnahmenAusserhZeitraum", FeldTypUShort, 1},
                                                                     {"m_AnspruchKFB", FeldTypUShort, 2},
                                                                     {"m_Laendergruppe", FeldTypInt, 3},
                                                                     {"m_UntPersNichtBerechtigt", FeldTypUShort, 4},
                                                                     {"m_UntPersIstGeschEhegatte", FeldTypUShort, 5},
                                                                     {"m_bUntPersMutter", FeldTypUShort, 6},
                                                                     {"m_AufwandWeiterePersonen", FeldTypBetrag, 0},
                                                                     {"m_FreibetragManuell", FeldTypBetrag, 1},
                                                                     {"m_FreibetragAutomatisch", FeldTypBetrag, 2},
                                                                     {"m_Aufwand", FeldTypBetrag, 3},
                                                                     {"m_KuerzungUntZahlung", FeldTypBetrag, 4},
                                                                     {"m_Anschrift", FeldTypPtString, 0},
                                                                     {"m_Notiz", FeldTypPtString, 1},
                                                                     {"m_NameAnschriftWeiterePersonen", FeldTypPtString, 2},
                                                                     {"m_MitAngehoerigen", FeldTypPtString, 3},
                                                                     {"m_ArtUnterhaltsleistung", FeldTypPtString, 4},
                                                                     {"m_VerwandtschVerhaeltnis", FeldTypPtString, 5},
                                                                     {"m_NameAnschrift", FeldTypPtString, 6},
                                                                     {"m_AnspruchsZeitraumBis", FeldTypPtDate, 0},
                                                                     {"m_AnspruchsZeitraumVon", FeldTypPtDate, 1},
                                                                     {"m_AufwandWeiterePersonenBis", FeldTypPtDate, 2},
                                                                     {"m_AufwandWeiterePersonenVon", FeldTypPtDate, 3},
                                                                     {"m_AufwandBis", FeldTypPtDate, 4},
                                                                     {"m_AufwandVon", FeldTypPtDate, 5},
                                                                     {"m_Geburtstag", FeldTypPtDate, 6},
                                                                 });

    EST99Ausbildungsfreibetrag abfb(&db);
    // Ten fields (1 + 2 + 1 + 2 + 4) and three sub-object members; the two income members share
    // one type and differ only by name.
    EXPECT_EQ(Listing(abfb, true),
              (std::vector<std::string>{"10 fields", "<9 m_pobjEST99Kind EST99Kind", ">",
                                        "<4 m_pobjEST99EinnahmenDritterAusserhZeitraum EST99EinnahmenDritter", ">",
                                        "<4 m_pobjEST99EinnahmenDritterInnerhZeitraum EST99EinnahmenDritter", ">"}));
    EST99Kinderbetreuung betreuung(&db);
    EXPECT_EQ(Listing(betreuung, true), (std::vector<std::string>{"25 fields", "<9 m_pobjEST99Kind EST99Kind", ">"}));
    EST99HaushaltPflege pflege(&db);
    // The household map lists its 25 fields and no sub-object member.
    EXPECT_EQ(Listing(pflege, true), (std::vector<std::string>{"25 fields"}));
    EST99UnterhBeduerftPers person(&db);
    EXPECT_EQ(Listing(person, true),
              (std::vector<std::string>{"26 fields", "<4 m_pobjEST99EinnahmenDritter EST99EinnahmenDritter", ">",
                                        "<4 m_pobjEST99EinnahmenDritterAusserhZeitraum EST99EinnahmenDritter", ">"}));
    // Each map is a FormularDimensionMapBase, so the cast only selects IsEmpty; none reports empty
    // when new.
    for (MapBase* map : std::initializer_list<MapBase*>{&abfb, &betreuung, &pflege, &person})
        EXPECT_EQ(static_cast<FormularDimensionMapBase*>(map)->IsEmpty(), 0);
}

// The full-year range and 100 percent come from construction over a database and from the set,
// never from loading a record.
TEST_F(AussergBelTest, ANewTrainingAllowanceCoversTheYearInFull) {
    EST99AusbildungsfreibetragSet set(new StSubObjectMengeEintrag(&db));
    EST99Ausbildungsfreibetrag fresh(&db);
    FormularDimensionMapBase* out = nullptr;
    // Both flags set: the set makes a new element over its entry.
    ASSERT_EQ(set.CreateNewElement(out, true, true), 0);
    auto* element = dynamic_cast<EST99Ausbildungsfreibetrag*>(out);
    ASSERT_NE(element, nullptr);
    auto* dummy = dynamic_cast<EST99Ausbildungsfreibetrag*>(set.CreateDummyElement());
    ASSERT_NE(dummy, nullptr);
    // A map built on db, an element from the set and a dummy all start with 1 January to 31
    // December of year 0 and 100 percent, while m_AuswaertigVon stays default.
    for (EST99Ausbildungsfreibetrag* a : {&fresh, element, dummy}) {
        EXPECT_EQ(a->m_AufwandBAVon, PtDate(0, 1, 1));
        EXPECT_EQ(a->m_AufwandBABis, PtDate(0, 12, 31));
        EXPECT_EQ(a->m_FreibetragAnzusetzenMit, 100.0);
        EXPECT_EQ(a->m_AuswaertigVon, PtDate());
    }
    // Stored at once by the set.
    EXPECT_EQ(element->GetObject()->GetDouble(PtKindProzent, 0), 100.0);
    EXPECT_EQ(element->GetObject()->GetDate(0), PtDate(0, 12, 31));

    // An existing record keeps what it holds, whatever the flag; Init adds no defaults.
    auto* record = new StFormularVerweisDimension(&db);
    for (int flag : {0, 1}) {
        EST99Ausbildungsfreibetrag existing(record, flag);
        EXPECT_EQ(existing.m_FreibetragAnzusetzenMit, 0.0);
        EXPECT_EQ(existing.m_AufwandBAVon, PtDate());
        EXPECT_EQ(existing.GetObject()->m_Status & StatusModified, 0);
    }
    // Init reloads the map from its record, which never received the constructor's defaults, so
    // 100 turns back into 0.
    fresh.Init();
    EXPECT_EQ(fresh.m_FreibetragAnzusetzenMit, 0.0);
}

// Both income members store under fixed dimension numbers and reload from the parent's record.
TEST_F(AussergBelTest, IncomeRecordsStoreWithTheirNumbersAndReload) {
    EST99Ausbildungsfreibetrag abfb(&db);
    auto* outer = CreateSub<EST99EinnahmenDritter>(abfb, "m_pobjEST99EinnahmenDritterAusserhZeitraum");
    auto* inner = CreateSub<EST99EinnahmenDritter>(abfb, "m_pobjEST99EinnahmenDritterInnerhZeitraum");
    ASSERT_TRUE(outer && inner);
    inner->m_BruttoAL = 4000;
    ASSERT_EQ(abfb.Store(1, 0), 0);
    // Dimensions follow the member, not the content: the empty outer record still takes 1 and the
    // inner one 2.
    EXPECT_EQ(outer->GetObject()->m_DimensionNr, 1);
    EXPECT_EQ(inner->GetObject()->m_DimensionNr, 2);

    EST99UnterhBeduerftPers person(&db);
    auto* ausserh = CreateSub<EST99EinnahmenDritter>(person, "m_pobjEST99EinnahmenDritterAusserhZeitraum");
    ASSERT_NE(ausserh, nullptr);
    EXPECT_EQ(person.m_pobjEST99EinnahmenDritter, nullptr);  // the request names the second member only
    // 70000 needs more than 16 bits; the Int field keeps it through Store and reload.
    person.m_Laendergruppe = 70000;
    ASSERT_EQ(person.Store(1, 0), 0);
    // The income record is second to last on the store list, queued just before its parent.
    EXPECT_EQ(GetGlobalStoreList()->At(GetGlobalStoreList()->Size() - 2), ausserh->GetObject());

    // Reloading with flag 1 rebuilds only what was stored: the inner record comes back with its
    // 4000, and the member that was never requested stays null.
    EST99Ausbildungsfreibetrag abfbAgain(abfb.GetObject(), 1);
    ASSERT_NE(abfbAgain.m_pobjEST99EinnahmenDritterInnerhZeitraum, nullptr);
    EXPECT_EQ(abfbAgain.m_pobjEST99EinnahmenDritterInnerhZeitraum->m_BruttoAL, 4000);
    EST99UnterhBeduerftPers personAgain(person.GetObject(), 1);
    EXPECT_EQ(personAgain.m_pobjEST99EinnahmenDritter, nullptr);
    EXPECT_NE(personAgain.m_pobjEST99EinnahmenDritterAusserhZeitraum, nullptr);
    EXPECT_EQ(personAgain.m_Laendergruppe, 70000);
}

// Int and 16-bit flag fields share the integer slots; loading narrows only the flags.
TEST_F(AussergBelTest, SixteenBitFlagsKeepTheirLowBitsAndIntsTheirValue) {
    auto* record = new StFormularDimension(&db);
    record->SetInt(0, 70000);  // m_PflegePBAndereAnzahl
    record->SetInt(8, 65537);  // m_HeimunterbrStpfl
    EST99HaushaltPflege pflege(record);
    // Traced: slot 0 is an Int and keeps 70000; 65537 is 0x10001, and the 16-bit flag in slot 8
    // keeps only the low half, 1.
    EXPECT_EQ(pflege.m_PflegePBAndereAnzahl, 70000);
    EXPECT_EQ(pflege.m_HeimunterbrStpfl, 1);
}

}  // namespace
