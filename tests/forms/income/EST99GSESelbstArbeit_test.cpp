/*
 * Tests the self-employment section EST99GSESelbstArbeit and its per-person income records
 * EST99GSEEinkSelbstArbeit. The record lists its sale-gain set ahead of its amounts, so the
 * record's layout is checked by hand. The test fills a raw record at each index, loads it, writes
 * through the data list and stores again. Further tests cover which section fields decide
 * emptiness, and a store and reload that gives the spouse record dimension 0 and the taxpayer
 * record 1.
 */
#include "forms/income/EST99GSE.h"

#include "base/member_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

using member_table::Field;
using member_table::Listing;

class GSESelbstArbeitTest : public member_table::DatabaseTest {
protected:
    // Templated on the holder, so it works for any object that answers AnswerRequest for these
    // member names. The cast assumes the member holds an EST99GSEEinkSelbstArbeit.
    template <class Holder>
    static EST99GSEEinkSelbstArbeit* Create(Holder& s, const char* member) {
        SteuParamsGetSubObject r;
        r.m_MemberName = member;
        r.m_bCreate = 1;
        s.AnswerRequest(r);
        return static_cast<EST99GSEEinkSelbstArbeit*>(r.m_pResult);
    }
};

// The record's eleven amounts with their storage indexes. No listed member uses indexes 7, 9 or
// 10. The tests use each entry's position in this vector as its test value, so every field gets a
// different number.
const std::vector<Field> kIncomeTable = {
    {"m_FreiberuflTaetigkeit", FeldTypBetrag, 0},
    {"m_GesonderterFeststellung", FeldTypBetrag, 1},
    {"m_Beteiligung", FeldTypBetrag, 2},
    {"m_WeitereBeteiligungen", FeldTypBetrag, 3},
    {"m_TaetigAls", FeldTypBetrag, 4},
    {"m_WeitereTaetigkeiten", FeldTypBetrag, 5},
    {"m_VGGanzerBetriebAlter", FeldTypBetrag, 6},
    {"m_BeguenstigteSonstigeGewinne", FeldTypBetrag, 8},
    {"m_AbgezogeneVerguetungen", FeldTypBetrag, 11},
    {"m_ErhoehteAbsetzung", FeldTypBetrag, 12},
    {"m_VGOhneFreibetrag", FeldTypBetrag, 13},
};

TEST_F(GSESelbstArbeitTest, MemberTables) {
    // Integer slots 0, 4, 5 and 8 to 12, amounts 0 to 4 and strings 0 to 13 add up to 8 + 5 + 14 =
    // 27 entries, the "27 fields" of the listing below.
    member_table::ExpectMemberTable<EST99GSESelbstArbeit>(db, {
                                                                  {"m_bErwerbUnter2", FeldTypUShort, 0},
                                                                  {"m_ZahlDerTage", FeldTypInt, 4},
                                                                  {"m_Entfernung", FeldTypInt, 5},
                                                                  {"m_AnzahlKfZ", FeldTypInt, 8},
                                                                  {"m_AnzahlKfZPrivat", FeldTypInt, 9},
                                                                  {"m_ZahlDerPrivatnutzer", FeldTypInt, 10},
                                                                  {"m_bFahrtenbuch", FeldTypUShort, 11},
                                                                  {"m_b1Prozent", FeldTypUShort, 12},
                                                                  {"m_BAGemindertUm", FeldTypBetrag, 0},
                                                                  {"m_PrivatGebuchterTeil", FeldTypBetrag, 1},
                                                                  {"m_AufwandsentschSteuerfrei", FeldTypBetrag, 2},
                                                                  {"m_AufwandsentschGesamtbetrag", FeldTypBetrag, 3},
                                                                  {"m_Listenpreis", FeldTypBetrag, 4},
                                                                  {"m_FreiberuflTaetigkeit2", FeldTypPtString, 0},
                                                                  {"m_Beteiligung2", FeldTypPtString, 1},
                                                                  {"m_GesonderterFeststellung2", FeldTypPtString, 2},
                                                                  {"m_WeitereBeteiligungen2", FeldTypPtString, 3},
                                                                  {"m_TaetigAls2", FeldTypPtString, 4},
                                                                  {"m_WeitereTaetigkeiten2", FeldTypPtString, 5},
                                                                  {"m_FreiberuflTaetigkeit", FeldTypPtString, 6},
                                                                  {"m_GesonderterFeststellung", FeldTypPtString, 7},
                                                                  {"m_Beteiligung", FeldTypPtString, 8},
                                                                  {"m_WeitereBeteiligungen", FeldTypPtString, 9},
                                                                  {"m_TaetigAls", FeldTypPtString, 10},
                                                                  {"m_WeitereTaetigkeiten", FeldTypPtString, 11},
                                                                  {"m_AufwandsentschEnthaltenZeile", FeldTypPtString, 12},
                                                                  {"m_Aufwandsentschaedigung", FeldTypPtString, 13},
                                                              });
    EST99GSESelbstArbeit s(&db);
    EXPECT_EQ(Listing(s, true), (std::vector<std::string>{
                                    "27 fields",
                                    "<4 m_pobjEST99GSEEinkSelbstArbeit_Ehegatte EST99GSEEinkSelbstArbeit", ">",
                                    "<4 m_pobjEST99GSEEinkSelbstArbeit_Stpfl EST99GSEEinkSelbstArbeit", ">"}));
}

// The income record lists its set ahead of its amounts, so the shared table check, which
// reads the fields ahead of the first relation, does not fit it.
TEST_F(GSESelbstArbeitTest, IncomeRecordMemberTableFollowsItsSet) {
    // A raw record is filled at each field's index and then loaded. Because the values are
    // distinct, a member read from the wrong index would show another field's value.
    auto* loaded = new StFormularDimension(&db);
    for (size_t n = 0; n < kIncomeTable.size(); ++n) member_table::Put(loaded, kIncomeTable[n], static_cast<int>(n));
    EST99GSEEinkSelbstArbeit e(loaded);
    std::vector<std::string> expected = {"<2 m_objSetEST99VGTeilbetrieb EST99VGTeilbetriebSet", ">"};
    // The expected listing starts with the set relation and then gives every amount with a ":1"
    // suffix.
    for (const Field& f : kIncomeTable) expected.push_back(std::string(f.name) + ":1");
    EXPECT_EQ(Listing(e), expected);

    SteuernDatenListe list;
    e.GetDatenListe(list, false);
    // The data list has two entries ahead of the amounts, so amount n sits at entry n + 2, in
    // table order.
    ASSERT_EQ(list.GetCount(), kIncomeTable.size() + 2);
    for (size_t n = 0; n < kIncomeTable.size(); ++n) {
        auto* field = static_cast<SteuernDatenListeEntryField*>(list.Entry(n + 2));
        EXPECT_TRUE(member_table::MemberHolds(field->m_pData, kIncomeTable[n], static_cast<int>(n)))
            << kIncomeTable[n].name << " loaded from its index";
        // Each member is overwritten with n + 50 through its data-list pointer. After Store, the
        // raw record must hold the new value at the same index.
        member_table::PutMember(field->m_pData, kIncomeTable[n], static_cast<int>(n) + 50);
    }
    ASSERT_EQ(e.Store(1, 0), 0);
    for (size_t n = 0; n < kIncomeTable.size(); ++n)
        EXPECT_TRUE(member_table::Holds(loaded, kIncomeTable[n], static_cast<int>(n) + 50))
            << kIncomeTable[n].name << " stored at its index";
}

// Each case starts from a fresh section. Vehicle data alone leaves it empty. The acquisition flag,
// a one-blank string, allowance text, a tax-free allowance amount and a day count each make it
// non-empty. The acquisition flag differs from the business section, where its flag alone leaves
// the section empty.
TEST_F(GSESelbstArbeitTest, SectionEmptiness) {
    using Fill = std::function<void(EST99GSESelbstArbeit&)>;
    struct Case {
        const char* what;
        Fill fill;
        int empty;
    };
    // -0.0 compares equal to zero and leaves the section empty. A NaN amount counts as filled in.
    const Case cases[] = {
        {"nothing", [](auto&) {}, 1},
        {"vehicle data only",
         [](auto& s) {
             s.m_AnzahlKfZ = 1;
             s.m_AnzahlKfZPrivat = 1;
             s.m_ZahlDerPrivatnutzer = 2;
             s.m_bFahrtenbuch = 1;
             s.m_b1Prozent = 1;
             s.m_Listenpreis = 60000.0;
         },
         1},
        {"acquisition flag", [](auto& s) { s.m_bErwerbUnter2 = 1; }, 0},
        {"one blank", [](auto& s) { s.m_TaetigAls2 = " "; }, 0},
        {"allowance text", [](auto& s) { s.m_Aufwandsentschaedigung = "x"; }, 0},
        {"tax-free allowance", [](auto& s) { s.m_AufwandsentschSteuerfrei = 1.0; }, 0},
        {"days", [](auto& s) { s.m_ZahlDerTage = 3; }, 0},
        {"negative zero private part", [](auto& s) { s.m_PrivatGebuchterTeil = -0.0; }, 1},
        {"NaN reduction", [](auto& s) { s.m_BAGemindertUm = std::numeric_limits<double>::quiet_NaN(); }, 0},
        {"spouse's income only",
         [](auto& s) { Create(s, "m_pobjEST99GSEEinkSelbstArbeit_Ehegatte")->m_TaetigAls = 10.0; }, 0},
        {"income records with sale gains only",
         [](auto& s) {
             // Sale gains in both records still leave the section empty, because a record's
             // emptiness ignores its set.
             for (auto* name : {"m_pobjEST99GSEEinkSelbstArbeit_Stpfl", "m_pobjEST99GSEEinkSelbstArbeit_Ehegatte"}) {
                 FormularDimensionMapBase* gain = nullptr;
                 Create(s, name)->m_objSetEST99VGTeilbetrieb.CreateNewElement(gain, true, false);
                 static_cast<EST99VGTeilbetrieb*>(gain)->m_TeilVG = 1000.0;
             }
         },
         1},
    };
    for (const auto& c : cases) {
        EST99GSESelbstArbeit s(&db);
        c.fill(s);
        EXPECT_EQ(s.IsEmpty(), c.empty) << c.what;
    }

    EST99GSEEinkSelbstArbeit e(&db);
    // A fresh income record is empty. A negative amount is enough to make it non-empty.
    EXPECT_EQ(e.IsEmpty(), 1);
    e.m_ErhoehteAbsetzung = -1.0;
    EXPECT_EQ(e.IsEmpty(), 0);
}

TEST_F(GSESelbstArbeitTest, SpouseIsSubRecordZeroAndTaxpayerOne) {
    StFormularDimension* rec = nullptr;
    {
        EST99GSESelbstArbeit s(&db);
        rec = s.GetObject();
        // The section's m_TaetigAls is a string, while each record's m_TaetigAls is an amount.
        // Same name, different types.
        s.m_TaetigAls = "Architekt";
        Create(s, "m_pobjEST99GSEEinkSelbstArbeit_Stpfl")->m_TaetigAls = 1.0;
        Create(s, "m_pobjEST99GSEEinkSelbstArbeit_Ehegatte")->m_TaetigAls = 2.0;
        ASSERT_EQ(s.Store(1, 0), 0);
        // The spouse record gets dimension 0 and the taxpayer record 1, the same order as in the
        // business section.
        EXPECT_EQ(s.m_pobjEST99GSEEinkSelbstArbeit_Ehegatte->GetObject()->m_DimensionNr, 0);
        EXPECT_EQ(s.m_pobjEST99GSEEinkSelbstArbeit_Stpfl->GetObject()->m_DimensionNr, 1);
    }
    EST99GSESelbstArbeit s(rec);
    EXPECT_STREQ(s.m_TaetigAls.StrGet(), "Architekt");
    ASSERT_NE(s.m_pobjEST99GSEEinkSelbstArbeit_Stpfl, nullptr);
    ASSERT_NE(s.m_pobjEST99GSEEinkSelbstArbeit_Ehegatte, nullptr);
    EXPECT_EQ(s.m_pobjEST99GSEEinkSelbstArbeit_Stpfl->m_TaetigAls, 1.0);
    EXPECT_EQ(s.m_pobjEST99GSEEinkSelbstArbeit_Ehegatte->m_TaetigAls, 2.0);
}

}  // namespace
