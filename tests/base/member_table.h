#pragma once
// Checks a map class's plain members against its member table: names, kinds and order
// in the field list, and the index of each member in the record in both directions.
#include "frame/members.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace member_table {

// A database per test and a store list that starts and ends empty.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override { GetGlobalStoreList()->Clear(); }
    void TearDown() override { GetGlobalStoreList()->Clear(); }
    PtBase db;
};

struct Field {
    const char* name;
    FeldTyp typ;
    int index;
};

// A field list in short: "name:kind" per field, "<kind member class" per relation, ">" per
// end block; with collapse, a run of fields becomes "N fields".
inline std::vector<std::string> Listing(MapBase& map, bool collapse = false) {
    SteuernDatenListe list;
    map.GetDatenListe(list, false);
    std::vector<std::string> lines;
    int run = 0;
    auto flush = [&] {
        if (run) lines.push_back(std::to_string(run) + " fields");
        run = 0;
    };
    for (size_t i = 0; i < list.GetCount(); ++i) {
        SteuernDatenListeEntry* e = list.Entry(i);
        if (e->m_Kind == SteuernDatenListeEntry::KindField) {
            auto* f = static_cast<SteuernDatenListeEntryField*>(e);
            if (collapse)
                ++run;
            else
                lines.push_back(std::string(f->m_Name.StrGet()) + ":" + std::to_string(f->m_FeldTyp));
            continue;
        }
        flush();
        if (e->m_Kind == SteuernDatenListeEntry::KindRelation)
            lines.push_back("<" + std::to_string(e->m_Typ) + " " + e->m_MemberName.Str() + " " + e->m_ClassName.Str());
        else
            lines.push_back(">");
    }
    flush();
    return lines;
}

// The field entries ahead of the first relation entry: a fresh map's own plain members.
inline std::vector<SteuernDatenListeEntryField*> OwnFields(SteuernDatenListe& list) {
    std::vector<SteuernDatenListeEntryField*> fields;
    for (size_t i = 0; i < list.GetCount() && list.Entry(i)->m_Kind == SteuernDatenListeEntry::KindField; ++i)
        fields.push_back(static_cast<SteuernDatenListeEntryField*>(list.Entry(i)));
    return fields;
}

// A value per position, distinct across the table, as each kind holds it.
struct Sample {
    double amount;
    int number;
    PtString text;
    PtDate date;
};

// A signed 16-bit member gets a negative number, so that its sign travels both ways.
inline Sample SampleOf(const Field& f, int n) {
    return {1000 + n + (f.typ == FeldTypProzent ? 0.5 : 0.25), f.typ == FeldTypShort ? -1000 - n : 1000 + n,
            PtString(("text " + std::to_string(n)).c_str()), PtDate(1999, 1, static_cast<uint8_t>(n + 1))};
}

inline void Put(PtObject* rec, const Field& f, int n) {
    const Sample s = SampleOf(f, n);
    switch (f.typ) {
    case FeldTypBetrag: rec->SetDouble(PtKindBetrag, f.index, s.amount); break;
    case FeldTypProzent: rec->SetDouble(PtKindProzent, f.index, s.amount); break;
    case FeldTypPtString: rec->SetString(f.index, s.text); break;
    case FeldTypPtDate: rec->SetDate(f.index, s.date); break;
    case FeldTypLong: rec->SetLong(f.index, s.number); break;
    default: rec->SetInt(f.index, s.number); break;
    }
}

inline bool Holds(PtObject* rec, const Field& f, int n) {
    const Sample s = SampleOf(f, n);
    switch (f.typ) {
    case FeldTypBetrag: return rec->GetDouble(PtKindBetrag, f.index) == s.amount;
    case FeldTypProzent: return rec->GetDouble(PtKindProzent, f.index) == s.amount;
    case FeldTypPtString: return rec->GetString(f.index) == s.text;
    case FeldTypPtDate: return rec->GetDate(f.index) == s.date;
    case FeldTypLong: return rec->GetLong(f.index) == s.number;
    default: return rec->GetInt(f.index) == s.number;
    }
}

inline void PutMember(void* p, const Field& f, int n) {
    const Sample s = SampleOf(f, n);
    switch (f.typ) {
    case FeldTypBetrag:
    case FeldTypProzent: *static_cast<double*>(p) = s.amount; break;
    case FeldTypPtString: *static_cast<PtString*>(p) = s.text; break;
    case FeldTypPtDate: *static_cast<PtDate*>(p) = s.date; break;
    case FeldTypUShort: *static_cast<unsigned short*>(p) = static_cast<unsigned short>(s.number); break;
    case FeldTypShort: *static_cast<short*>(p) = static_cast<short>(s.number); break;
    case FeldTypLong: *static_cast<std::int32_t*>(p) = s.number; break;
    default: *static_cast<int*>(p) = s.number; break;
    }
}

inline bool MemberHolds(const void* p, const Field& f, int n) {
    const Sample s = SampleOf(f, n);
    switch (f.typ) {
    case FeldTypBetrag:
    case FeldTypProzent: return *static_cast<const double*>(p) == s.amount;
    case FeldTypPtString: return *static_cast<const PtString*>(p) == s.text;
    case FeldTypPtDate: return *static_cast<const PtDate*>(p) == s.date;
    case FeldTypUShort: return *static_cast<const unsigned short*>(p) == s.number;
    case FeldTypShort: return *static_cast<const short*>(p) == s.number;
    case FeldTypLong: return *static_cast<const std::int32_t*>(p) == s.number;
    default: return *static_cast<const int*>(p) == s.number;
    }
}

// Maps a record of class Rec that holds a distinct value at each (kind, index) of the
// table and checks that each member loads its own; then stores distinct values from the
// members into a second record and checks where they land. The map's bare exchange loads
// again before the check, so that what the class does after loading (moving older amounts,
// presets) does not hide where a member loads from.
template <class Map, class Rec = StFormularDimension>
void ExpectMemberTable(PtBase& db, const std::vector<Field>& table) {
    auto* loaded = new Rec(&db);
    for (size_t n = 0; n < table.size(); ++n) Put(loaded, table[n], static_cast<int>(n));
    std::unique_ptr<Map> map(MakeOnRecord<Map>(loaded));
    StDataExchange reload(0, StDataExchange::ActionRefresh);
    ASSERT_EQ(map->ExchangeData(&reload), 0);
    SteuernDatenListe list;
    map->GetDatenListe(list, false);
    std::vector<SteuernDatenListeEntryField*> fields = OwnFields(list);
    ASSERT_EQ(fields.size(), table.size());
    for (size_t n = 0; n < table.size(); ++n) {
        SCOPED_TRACE(table[n].name);
        EXPECT_EQ(fields[n]->m_Name, PtString(table[n].name));
        EXPECT_EQ(fields[n]->m_FeldTyp, table[n].typ);
        EXPECT_TRUE(MemberHolds(fields[n]->m_pData, table[n], static_cast<int>(n))) << "loaded from its index";
    }

    auto* stored = new Rec(&db);
    std::unique_ptr<Map> writer(MakeOnRecord<Map>(stored));
    SteuernDatenListe writerList;
    writer->GetDatenListe(writerList, false);
    fields = OwnFields(writerList);
    for (size_t n = 0; n < table.size(); ++n) PutMember(fields[n]->m_pData, table[n], static_cast<int>(n));
    ASSERT_EQ(writer->Store(1, 0), 0);
    for (size_t n = 0; n < table.size(); ++n)
        EXPECT_TRUE(Holds(stored, table[n], static_cast<int>(n))) << table[n].name << " stored at its index";
}

}  // namespace member_table
