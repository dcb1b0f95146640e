/*
 * Tests the alternative tax-return record: its 81-field member table and its three nested sets. It
 * also checks how enumerations and flags pass through the stored integer slots, the marking of the
 * child set, and a full store-and-reload round trip. Values are set on the in-memory wrapper,
 * Store copies them into the underlying StSteuerErklaerungsAlternative record, and a new wrapper
 * built from that record reads them back. The last test also stores an EST99K form that references
 * one stored child, and checks that reloading resolves that reference to the same record.
 */
#include "base/EST99StErklAlternative.h"

#include "base/member_table.h"
#include "estbase/src/EST99K.h"

#include <gtest/gtest.h>

namespace {

class StErklAlternativeTest : public member_table::DatabaseTest {
protected:
    // Creates one element in the set and casts it to E; the result is null when the element is of
    // another class, so callers ASSERT on it. The EXPECT inside only records a failure and does
    // not stop the test.
    template <class E>
    static E* NewElement(MapSet& set) {
        FormularDimensionMapBase* out = nullptr;
        EXPECT_EQ(set.CreateNewElement(out, true, false), 0);
        return dynamic_cast<E*>(out);
    }

    // Fetches the element at absolute position i, counted from 0, with the same null rule as
    // NewElement.
    template <class E>
    static E* ElementAt(MapSet& set, long i) {
        FormularDimensionMapBase* out = nullptr;
        EXPECT_EQ(set.baseGet(out, i, SeekAbsolute), 0);
        return dynamic_cast<E*>(out);
    }
};

// The int and unsigned-short fields share one index run from 0 to 41. Strings (0 to 21), dates (0
// to 9), percentages (0 to 2) and amounts (0 to 3) each count from 0 on their own.
const std::vector<member_table::Field> kVariantTable = {
    {"m_AnlageENichtBeigefuegtWeil", FeldTypUShort, 0},
    {"m_AnlageENichtBeigefuegt", FeldTypUShort, 1},
    {"m_AnlageSt", FeldTypUShort, 2},
    {"m_AnlageW", FeldTypUShort, 3},
    {"m_AnlageK", FeldTypUShort, 4},
    {"m_AnlageE", FeldTypUShort, 5},
    {"m_AnlageL", FeldTypUShort, 6},
    {"m_AnlageGSE", FeldTypUShort, 7},
    {"m_AnlageUAnzahl", FeldTypInt, 8},
    {"m_AnlageU", FeldTypUShort, 9},
    {"m_AnlageFWAnzahl", FeldTypInt, 10},
    {"m_AnlageFW", FeldTypUShort, 11},
    {"m_AnlageAUSAnzahlEhegatte", FeldTypInt, 12},
    {"m_AnlageAUSAnzahl", FeldTypInt, 13},
    {"m_AnlageAUS", FeldTypUShort, 14},
    {"m_AnlageVAnzahl", FeldTypInt, 15},
    {"m_AnlageV", FeldTypUShort, 16},
    {"m_AnlageNGREEhegatte", FeldTypUShort, 17},
    {"m_AnlageNGREStpfl", FeldTypUShort, 18},
    {"m_AnlageNEhegatte", FeldTypUShort, 19},
    {"m_AnlageNStpfl", FeldTypUShort, 20},
    {"m_AnlageKSO56", FeldTypUShort, 21},
    {"m_AnlageKSO34", FeldTypUShort, 22},
    {"m_AnlageKSO2", FeldTypUShort, 23},
    {"m_KeineAnlageKSO", FeldTypUShort, 24},
    {"m_AnlageKSO1", FeldTypUShort, 25},
    {"m_KontoInhaberKreuz", FeldTypUShort, 26},
    {"m_EhegKiStPflichtig", FeldTypUShort, 27},
    {"m_Guetergemeinschaft", FeldTypUShort, 28},
    {"m_StpflKiStKappung", FeldTypUShort, 29},
    {"m_StpflKiStPflichtig", FeldTypUShort, 30},
    {"m_Verheiratet", FeldTypUShort, 31},
    {"m_BerechnungsArt", FeldTypInt, 32},
    {"m_VeranlagungsArt", FeldTypInt, 33},
    {"m_bVorausschau", FeldTypUShort, 34},
    {"m_AnlageKinderAnzahl", FeldTypInt, 35},
    {"m_AnlageKinder", FeldTypUShort, 36},
    {"m_bStZNichtKopieren", FeldTypUShort, 37},
    {"m_bKiStVZnichtSondAus", FeldTypUShort, 38},
    {"m_bUebertragenABFB", FeldTypUShort, 39},
    {"m_AnlageKSOAnrechSteu", FeldTypUShort, 40},
    {"m_AnlageVA", FeldTypUShort, 41},
    {"m_KontoInhaberName", FeldTypPtString, 0},
    {"m_BezeichungOrt", FeldTypPtString, 1},
    {"m_BLZ", FeldTypPtString, 2},
    {"m_KontoNr", FeldTypPtString, 3},
    {"m_EBVOrt", FeldTypPtString, 4},
    {"m_EBVPLZ", FeldTypPtString, 5},
    {"m_EBVStrasseHausNr", FeldTypPtString, 6},
    {"m_EBVVorname", FeldTypPtString, 7},
    {"m_EBVName", FeldTypPtString, 8},
    {"m_EhegBeruf", FeldTypPtString, 9},
    {"m_EhegReligion", FeldTypPtString, 10},
    {"m_EhegOrt", FeldTypPtString, 11},
    {"m_EhegPLZ", FeldTypPtString, 12},
    {"m_EhegStrasse", FeldTypPtString, 13},
    {"m_EhegVorname", FeldTypPtString, 14},
    {"m_EhegAbwName", FeldTypPtString, 15},
    {"m_StpflBeruf", FeldTypPtString, 16},
    {"m_StpflReligion", FeldTypPtString, 17},
    {"m_StpflTelefon", FeldTypPtString, 18},
    {"m_StpflOrt", FeldTypPtString, 19},
    {"m_StpflPLZ", FeldTypPtString, 20},
    {"m_StpflStrasseHausNr", FeldTypPtString, 21},
    {"m_EhegKiStPflichtigBis", FeldTypPtDate, 0},
    {"m_EhegKiStPflichtigVon", FeldTypPtDate, 1},
    {"m_EhegGeburtstag", FeldTypPtDate, 2},
    {"m_StpflKiStPflichtigBis", FeldTypPtDate, 3},
    {"m_StpflKiStPflichtigVon", FeldTypPtDate, 4},
    {"m_StpflGetrenntLebend", FeldTypPtDate, 5},
    {"m_StpflGeschieden", FeldTypPtDate, 6},
    {"m_StpflVerwitwet", FeldTypPtDate, 7},
    {"m_StpflVerheiratet", FeldTypPtDate, 8},
    {"m_StpflGeburtstag", FeldTypPtDate, 9},
    {"m_KiStKappung", FeldTypProzent, 0},
    {"m_KirchensteuerSatz", FeldTypProzent, 1},
    {"m_GVEigenbelastung", FeldTypProzent, 2},
    {"m_KiStMindestbetrag", FeldTypBetrag, 0},
    {"m_GVGesamtbetragDerEink", FeldTypBetrag, 1},
    {"m_VZEStEheg", FeldTypBetrag, 2},
    {"m_VZSolZEheg", FeldTypBetrag, 3},
};

TEST_F(StErklAlternativeTest, MemberTableFieldListAndSets) {
    // Guards the literal above: 42 + 22 + 10 + 3 + 4 make 81, the count that the listing, query
    // and import checks rely on.
    ASSERT_EQ(kVariantTable.size(), 81u);
    // Unlike the one-argument calls for the master tables, this call also names the stored record
    // class.
    member_table::ExpectMemberTable<EST99StErklAlternative, StSteuerErklaerungsAlternative>(db, kVariantTable);
    EST99StErklAlternative variant(&db);
    // The sets come in set-index order, not in the order they are declared.
    EXPECT_EQ(member_table::Listing(variant, true),
              (std::vector<std::string>{"81 fields", "<2 m_objSetEST99Betriebsstaette EST99StBBetriebsstaetteSet", ">",
                                        "<2 m_objSetEST99Kind EST99KindSet", ">",
                                        "<2 m_objSetEST99SteuerZahlung EST99SteuerZahlungSet", ">"}));
    EXPECT_EQ(variant.GetMapTyp(), MapTypSteuerErklAlternative);
    EXPECT_EQ(variant.IsEmpty(), 0);

    // The query holds one value per table field, so the three sets add nothing to its count of 81.
    MapQuery q;
    ASSERT_EQ(variant.FillQuery(&q), 0);
    EXPECT_EQ(q.Values().size(), 81u);

    // A member name paired with the exact set that AnswerRequest must hand back, or null where
    // nothing may be found.
    struct Case {
        const char* name;
        MapSetCore* set;
    };
    // The last two names are a near miss of a set name and a plain field; both must come back not
    // found with a null result.
    const Case cases[] = {
        {"m_objSetEST99Betriebsstaette", &variant.m_objSetEST99Betriebsstaette},
        {"m_objSetEST99Kind", &variant.m_objSetEST99Kind},
        {"m_objSetEST99SteuerZahlung", &variant.m_objSetEST99SteuerZahlung},
        {"m_objSetEST99Kinder", nullptr},
        {"m_AnlageK", nullptr},
    };
    for (const auto& c : cases) {
        SteuParamsGetMapSet r;
        r.m_MemberName = c.name;
        variant.AnswerRequest(r);
        // m_bFound is compared as exactly 1 or 0, and m_pResult must be the very set member,
        // compared by address.
        EXPECT_EQ(r.m_bFound, c.set ? 1 : 0) << c.name;
        EXPECT_EQ(r.m_pResult, c.set) << c.name;
    }
    // Asking for a set's name as a sub-object comes back not found, even with m_bCreate set.
    SteuParamsGetSubObject sub;
    sub.m_MemberName = "m_objSetEST99Kind";
    sub.m_bCreate = 1;
    variant.AnswerRequest(sub);
    EXPECT_EQ(sub.m_bFound, 0);
}

TEST_F(StErklAlternativeTest, EnumerationsAndFlagsTravelThroughAnInt) {
    // The record is filled through its integer slots by index before any wrapper exists; the slot
    // numbers follow the shared int and unsigned-short run of kVariantTable.
    auto* rec = new StSteuerErklaerungsAlternative(&db);
    // Slot 32 holds m_BerechnungsArt, 33 m_VeranlagungsArt and 31 m_Verheiratet; the largest int
    // and a negative value must reach the enumerations unchanged.
    rec->SetInt(32, 0x7FFFFFFF);
    rec->SetInt(33, -5);
    // m_Verheiratet is an unsigned-short field, so 0x10001 keeps only its low 16 bits and reads
    // back as 1.
    rec->SetInt(31, 0x10001);
    EST99StErklAlternative variant(rec);
    EXPECT_EQ(static_cast<int>(variant.m_BerechnungsArt), 0x7FFFFFFF);
    EXPECT_EQ(static_cast<int>(variant.m_VeranlagungsArt), -5);
    EXPECT_EQ(variant.m_Verheiratet, 1);

    // The reverse path: Store copies the changed enumeration back into slot 32.
    variant.m_BerechnungsArt = static_cast<EST_BERECHNUNGS_ART>(3);
    variant.Store(1, 0);
    EXPECT_EQ(rec->GetInt(32), 3);

    // The host writes through the addresses of an import; they must be the members.
    DExMapImport* import = nullptr;
    // CreateImport allocates the import; the caller owns it and deletes it at the end.
    ASSERT_EQ(variant.CreateImport(import), 0);
    ASSERT_EQ(import->m_Members.size(), 81u);
    EXPECT_EQ(import->m_Members[32].m_Name, PtString("m_BerechnungsArt"));
    EXPECT_EQ(import->m_Members[32].m_pAddress, static_cast<void*>(&variant.m_BerechnungsArt));
    EXPECT_EQ(import->m_Members[33].m_pAddress, static_cast<void*>(&variant.m_VeranlagungsArt));
    delete import;
}

TEST_F(StErklAlternativeTest, TheSetOfChildrenIsMarkedBeforeEveryLoad) {
    EST99StErklAlternative variant(&db);
    // A freshly constructed variant comes with the child set marked and the payment set unmarked.
    EXPECT_EQ(variant.m_objSetEST99Kind.m_bSetMark, 1);
    EXPECT_EQ(variant.m_objSetEST99SteuerZahlung.m_bSetMark, 0);
    variant.m_objSetEST99Kind.m_bSetMark = 0;
    // Refresh leaves a cleared mark cleared; only Init, or building a wrapper from the stored
    // record, marks the set again.
    variant.Refresh();
    EXPECT_EQ(variant.m_objSetEST99Kind.m_bSetMark, 0);
    variant.Init();
    EXPECT_EQ(variant.m_objSetEST99Kind.m_bSetMark, 1);
    EXPECT_EQ(EST99StErklAlternative(variant.GetObject()).m_objSetEST99Kind.m_bSetMark, 1);
}

TEST_F(StErklAlternativeTest, AReturnWithChildrenPaymentsAnEstablishmentAndAnlageKRoundTrips) {
    // These records survive the inner scope while the wrappers do not, so every check after it
    // reads only what Store wrote.
    StSteuerErklaerungsAlternative* variantRec = nullptr;
    StFormular* formRec = nullptr;
    StFormularDimension* secondChild = nullptr;
    {
        EST99StErklAlternative variant(&db);
        variantRec = variant.GetObject();
        variant.m_StpflOrt = "K\xF6ln";
        variant.m_AnlageK = 1;
        EST99Kind* first = NewElement<EST99Kind>(variant.m_objSetEST99Kind);
        EST99Kind* second = NewElement<EST99Kind>(variant.m_objSetEST99Kind);
        ASSERT_TRUE(first && second);
        first->m_Vorname = "Anna";
        // The child's inner income sub-object is created on request by its member name with
        // m_bCreate set; the ASSERT below checks that it now exists.
        SteuParamsGetSubObject income;
        income.m_MemberName = "m_pobjEST99EinnahmenDritterInnerhZeitraum";
        income.m_bCreate = 1;
        first->AnswerRequest(income);
        ASSERT_NE(first->m_pobjEST99EinnahmenDritterInnerhZeitraum, nullptr);
        first->m_pobjEST99EinnahmenDritterInnerhZeitraum->m_BruttoAL = 4000;
        second->m_Vorname = "Ben";
        // The second child's record is kept so the form can reference it and the reload can
        // compare against it.
        secondChild = second->GetObject();
        EST99SteuerZahlung* payment = NewElement<EST99SteuerZahlung>(variant.m_objSetEST99SteuerZahlung);
        ASSERT_NE(payment, nullptr);
        payment->m_Betrag = 250.5;
        EST99StBBetriebsstaette* site = NewElement<EST99StBBetriebsstaette>(variant.m_objSetEST99Betriebsstaette);
        ASSERT_NE(site, nullptr);
        site->m_nNr = 7;
        // A single Store on the variant also writes both children, the income sub-object, the
        // payment and the establishment, as the reload below finds them all.
        ASSERT_EQ(variant.Store(1, 0), 0);
        // After Store, the variant's own record is the last entry of the global store list.
        EXPECT_EQ(GetGlobalStoreList()->At(GetGlobalStoreList()->Size() - 1), variantRec);

        EST99K form(&db);
        formRec = form.GetObject();
        // The consenting party is attached by assigning its pointer; Store on the form writes it,
        // as the reload shows.
        auto* consenting = new EST99KZustimmender(&db);
        form.m_pobjEST99KZustimmender = consenting;
        consenting->m_NameZustimmender = "Vater";
        consenting->m_UebertragungZugestimmt = 1;
        // AddReference links the already stored record of the second child instead of creating a
        // new element.
        ASSERT_EQ(consenting->m_objSetEST99KindUebertragung.AddReference(secondChild), 0);
        ASSERT_EQ(form.Store(1, 0), 0);
    }

    EST99StErklAlternative variant(variantRec);
    EXPECT_STREQ(variant.m_StpflOrt.StrGet(), "K\xF6ln");
    EXPECT_EQ(variant.m_AnlageK, 1);
    // Element order survives the round trip: index 0 is the child created first, and index 1 the
    // second.
    ASSERT_EQ(variant.m_objSetEST99Kind.GetNum(), 2);
    EST99Kind* first = ElementAt<EST99Kind>(variant.m_objSetEST99Kind, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->m_Vorname.StrGet(), "Anna");
    ASSERT_NE(first->m_pobjEST99EinnahmenDritterInnerhZeitraum, nullptr);
    EXPECT_EQ(first->m_pobjEST99EinnahmenDritterInnerhZeitraum->m_BruttoAL, 4000);
    // m_ABFBAnzusetzenMit is never assigned in this test, yet it must read 100.0 after the reload.
    EXPECT_EQ(first->m_ABFBAnzusetzenMit, 100.0);
    EST99Kind* second = ElementAt<EST99Kind>(variant.m_objSetEST99Kind, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(second->m_Vorname.StrGet(), "Ben");
    ASSERT_EQ(variant.m_objSetEST99SteuerZahlung.GetNum(), 1);
    EXPECT_EQ(ElementAt<EST99SteuerZahlung>(variant.m_objSetEST99SteuerZahlung, 0)->m_Betrag, 250.5);
    ASSERT_EQ(variant.m_objSetEST99Betriebsstaette.GetNum(), 1);
    EXPECT_EQ(ElementAt<EST99StBBetriebsstaette>(variant.m_objSetEST99Betriebsstaette, 0)->m_nNr, 7);

    EST99K form(formRec);
    ASSERT_NE(form.m_pobjEST99KZustimmender, nullptr);
    EST99KZustimmender& consenting = *form.m_pobjEST99KZustimmender;
    EXPECT_STREQ(consenting.m_NameZustimmender.StrGet(), "Vater");
    EXPECT_EQ(consenting.m_UebertragungZugestimmt, 1);
    // The consenting party's other child set stays empty; only the transfer set received the
    // reference.
    EXPECT_EQ(consenting.m_objSetEST99KindZuordnung.GetNum(), 0);
    ASSERT_EQ(consenting.m_objSetEST99KindUebertragung.GetNum(), 1);
    FormularDimensionMapBase* referenced = nullptr;
    ASSERT_EQ(consenting.m_objSetEST99KindUebertragung.baseGet(referenced, 0, SeekAbsolute), 0);
    ASSERT_NE(dynamic_cast<EST99Kind*>(referenced), nullptr);
    // The reference resolves to the second child's record itself, the same pointer as the reloaded
    // element at index 1, so it shows that child's name.
    EXPECT_EQ(referenced->GetObject(), secondChild);
    EXPECT_EQ(referenced->GetObject(), second->GetObject());
    EXPECT_STREQ(static_cast<EST99Kind*>(referenced)->m_Vorname.StrGet(), "Ben");
}

}  // namespace
