/*
 * Tests how PtBase keeps records in its SQLite file: values, links, set entries and roots read
 * back as written; commits that are refused, rolled back or killed partway; files that are
 * damaged, older or locked; and paths the user may not write. Helpers build files (MakeForm,
 * MakeFile, MakeReturn) and change them behind the database's back with raw SQLite (RawSql,
 * RawCount, MakeFormatOne, MakeFormatTwo). Records reach the file only through the shared pending
 * list: a test Stores them and the next Commit writes them and empties the list, while a refused
 * or failed commit leaves the list as it was. Files are compared through Read, which gives counts
 * and amounts, or through Dump, whose texts are equal when two databases hold the same. Tests that
 * kill a process, give up root or cap the file size run in a child via InChild, so the test
 * process itself stays unchanged.
 */
#include "kelmar/records.h"
#include "ptdb/ptbase.h"

#include "syscalls.h"
#include "tempfolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using PtStore = TempFolderTest;

// Puts a record on the shared pending list. The next Commit of its database writes what the list
// holds, and Rollback or Close take it off again.
void Store(PtObject* o) { PtGetPendingList().Append(o); }

// The held alternative must match first, so int32_t 7 and int64_t 7 differ. Doubles are compared
// by their bits, so a NaN equals the same NaN, and -0.0 differs from 0.0, which == would get wrong
// in both cases.
bool SameValue(const PtValue& a, const PtValue& b) {
    if (a.index() != b.index()) return false;
    if (auto* d = std::get_if<double>(&a)) return std::bit_cast<uint64_t>(*d) == std::bit_cast<uint64_t>(std::get<double>(b));
    return a == b;
}

// A value that reads the same as no value at all.
bool ReadsAsNothing(const PtValue& v) {
    // The double case compares bits, so only +0.0 counts as nothing. -0.0 has its sign bit set and
    // is kept, as the test of values that take no row expects.
    return std::holds_alternative<std::monostate>(v) || v == PtValue(PtString()) || v == PtValue(PtDate()) ||
           v == PtValue(int32_t(0)) || v == PtValue(int64_t(0)) ||
           (std::holds_alternative<double>(v) && std::bit_cast<uint64_t>(std::get<double>(v)) == 0);
}

// The values of a record as the getters see them: zero and empty are the same as absent.
std::map<PtValueKey, PtValue> Effective(const PtObject& o) {
    // Drops every value that reads as nothing, so a record read back from a file that stored no
    // row for its zeros compares equal to the original. The std::map keeps keys in order, which
    // gives Dump a stable text.
    std::map<PtValueKey, PtValue> values;
    for (const auto& [key, value] : o.m_Values)
        if (!ReadsAsNothing(value)) values.emplace(key, value);
    return values;
}

// Everything a record carries beside its links.
void ExpectSameRecord(PtObject& want, PtObject& got) {
    // Compares the class number, status, exclusion, dimension number, member flags and then the
    // effective values key by key. Links are left to the tests themselves.
    EXPECT_EQ(got.GetClassId().m_Number, want.GetClassId().m_Number);
    EXPECT_EQ(got.m_Status, want.m_Status);
    EXPECT_EQ(got.m_Exclusion, want.m_Exclusion);
    EXPECT_EQ(got.m_DimensionNr, want.m_DimensionNr);
    EXPECT_EQ(got.m_MemberFlags, want.m_MemberFlags);
    const auto wantValues = Effective(want);
    const auto gotValues = Effective(got);
    // Checking the count first means an extra value in `got` fails as well. ASSERT returns from
    // this helper only, so the calling test goes on.
    ASSERT_EQ(gotValues.size(), wantValues.size());
    for (const auto& [key, value] : wantValues) {
        auto it = gotValues.find(key);
        ASSERT_NE(it, gotValues.end()) << "kind " << int(key.kind) << " index " << key.index;
        EXPECT_TRUE(SameValue(it->second, value)) << "kind " << int(key.kind) << " index " << key.index;
    }
}

// Runs fixed SQL on a file behind the database's back.
void RawSql(const std::string& path, const char* sql) {
    // The CREATE flag lets this also make a plain SQLite file that holds none of our tables, as
    // the "other schema" case needs.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    // The message is copied before sqlite3_free releases it, and the connection is closed before
    // the assertion, so a failure leaves no handle open on the file.
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// One number from fixed SQL on a file behind the database's back.
int64_t RawCount(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* s = nullptr;
    // Stays -1 if opening, preparing or the first step fails, so a missing table reads as -1 and
    // not as a count of 0. Only the first column of the first row is read.
    int64_t n = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        n = sqlite3_column_int64(s, 0);
    // sqlite3_finalize and sqlite3_close are harmless no-ops on null, so these lines also run
    // after an early failure.
    sqlite3_finalize(s);
    sqlite3_close(db);
    return n;
}

// A form with sub-records numbered 1..n, every amount `value`; all of it stored.
StFormular* MakeForm(PtBase& db, int n, double value) {
    // Builds a form with n sub-records that carry dimension numbers 1..n. Each sub-record gets the
    // amount `value` and a text long enough that the rows spread over several pages. Each
    // sub-record is Stored before the form, and the form becomes root "return". The caller
    // commits. With n = 0 the result is a bare form with a root, as the entry tests use it.
    auto* form = new StFormular(&db);
    for (int k = 1; k <= n; ++k) {
        auto* sub = new StFormularDimension(&db);
        sub->m_DimensionNr = k;
        sub->SetDouble(PtKindBetrag, 0, value);
        sub->SetString(0, PtString("Zeile " + std::to_string(k) + " mit etwas Text, damit die Datei Seiten f\xFCllt"));
        form->m_SubRecords.Insert(sub, 1);
        Store(sub);
    }
    form->SetDouble(PtKindBetrag, 0, value);
    db.SetRoot("return", form);
    Store(form);
    return form;
}

void MakeFile(const std::string& path, int n, double value) {
    // With n sub-records the file holds n + 1 objects, the form included, which is what the
    // `state` check of the kill test relies on.
    PtBase db;
    ASSERT_EQ(db.Create(path), PtOk) << db.LastError();
    MakeForm(db, n, value);
    ASSERT_EQ(db.Commit(), PtOk) << db.LastError();
    ASSERT_EQ(db.Close(), PtOk);
}

// The amounts of the form and of all its sub-records.
struct Generation {
    // The number of the form's sub-records.
    size_t subs = 0;
    // Distinct amounts of the form and its sub-records. {1.0} therefore means every amount is 1.0,
    // however many records there are.
    std::set<double> amounts;
};

Generation Read(PtBase& db) {
    Generation g;
    auto* form = db.GetRoot("return");
    // With no root "return", the result stays empty: subs 0 and no amounts.
    if (!form) return g;
    g.amounts.insert(form->GetDouble(PtKindBetrag, 0));
    g.subs = form->m_SubRecords.Size();
    for (PtObject* sub : form->m_SubRecords.Items()) g.amounts.insert(sub->GetDouble(PtKindBetrag, 0));
    return g;
}

// Everything a database holds, in one text: two databases hold the same exactly when their
// texts are equal.
std::string Dump(PtBase& db) {
    // Walks seven class ids in a fixed order. For each object it writes a header line, its
    // effective values, its flags, and the ids its sub-records, elements, set entries and
    // on-demand entries name. The text ends with the object count and the two roots. Objects of
    // classes not in the list show up only in that count.
    std::ostringstream out;
    // A missing pointer prints as -1, so a dropped link and a link to record 0 cannot look alike.
    auto id = [](const PtObject* o) { return o ? o->GetId() : -1; };
    for (uint16_t cls : {ClassIdSteuerErklaerungsAlternative, ClassIdProjektVj, ClassIdFormularDimension,
                         ClassIdVerweis1129, ClassIdVerweis1130, ClassIdSubObjectMengeEintrag,
                         ClassIdFormularMengeEintrag})
        for (PtObject* o : db.FindByClass(cls)) {
            out << "#" << o->GetId() << " " << cls << "/" << o->GetClassId().m_Version << " s" << o->m_Status << " x"
                << o->m_Exclusion << " d" << o->m_DimensionNr << " o" << id(o->m_pOwner) << "\n";
            for (const auto& [key, value] : Effective(*o)) {
                out << " v" << int(key.kind) << "," << key.index << "=" << value.index() << ":";
                // Each value is preceded by its variant index, so an int32_t 7 and an int64_t 7
                // give different lines.
                std::visit(
                    [&](const auto& v) {
                        using T = std::decay_t<decltype(v)>;
                        // Doubles print as bits, so NaN payloads and -0.0 compare exactly. Texts
                        // print with their length first, so embedded nulls or newlines cannot make
                        // two different texts look the same. A monostate prints only its index.
                        if constexpr (std::is_same_v<T, double>)
                            out << std::bit_cast<uint64_t>(v);
                        else if constexpr (std::is_same_v<T, PtString>)
                            out << v.Str().size() << "'" << v.Str();
                        else if constexpr (std::is_same_v<T, PtDate>)
                            out << v.year << "-" << int(v.month) << "-" << int(v.day);
                        else if constexpr (!std::is_same_v<T, std::monostate>)
                            out << v;
                    },
                    value);
                out << "\n";
            }
            for (const auto& [key, flags] : o->m_MemberFlags)
                out << " f" << int(key.kind) << "," << key.index << "=" << flags;
            for (PtObject* sub : o->m_SubRecords.Items()) out << " r" << id(sub);
            for (PtObject* e : o->m_Elements.Items()) out << " e" << id(e);
            // Entries are listed by slot from the maps, so a moved slot changes the text.
            for (const auto& [slot, entry] : o->m_SetEntries) out << " s" << slot << "=" << id(entry);
            for (const auto& [slot, entry] : o->m_OnDemandEntries) out << " q" << slot << "=" << id(entry);
            out << "\n";
        }
    out << "objects " << db.ObjectCount() << " roots";
    for (const char* name : {"return", "other"}) out << " " << id(db.GetRoot(name));
    return out.str();
}

// The file as format 1 wrote it: no checksums.
void MakeFormatOne(const std::string& path) {
    // Brings a current file back to format 1: drops the per-record checksum column and the meta
    // rows 'checksum' and 'records', and sets both the format row and user_version to 1. Tests use
    // it where a value must be changed without a checksum catching it.
    RawSql(path, "ALTER TABLE object DROP COLUMN checksum; DELETE FROM meta WHERE key IN ('checksum', 'records'); "
                 "UPDATE meta SET value = 1 WHERE key = 'format'; PRAGMA user_version = 1;");
}

// The file as format 2 wrote it: no checksum of the list of records.
void MakeFormatTwo(const std::string& path) {
    // Format 2 keeps the per-record checksums and lacks only the 'records' meta row.
    RawSql(path, "DELETE FROM meta WHERE key = 'records'; UPDATE meta SET value = 2 WHERE key = 'format'; "
                 "PRAGMA user_version = 2;");
}

// Opens a file of MakeFile, makes every amount 2, adds `added` sub-records and commits, the
// form last; `beforeCommit` runs just before the commit. 0: committed.
int ChangeAndCommit(const std::string& path, int added, const std::function<void(PtBase&)>& beforeCommit) {
    // Returns 1 if Open fails and 2 if Commit fails. The form is Stored after every sub-record, so
    // it is the last entry on the list.
    PtBase db;
    if (db.Open(path) != PtOk) return 1;
    PtObject* form = db.GetRoot("return");
    for (PtObject* sub : form->m_SubRecords.Items()) {
        sub->SetDouble(PtKindBetrag, 0, 2.0);
        Store(sub);
    }
    for (int i = 0; i < added; ++i) {
        // Added sub-records get no dimension number; `state` tells them apart from the old ones by
        // count and amount only.
        auto* sub = new StFormularDimension(&db);
        sub->SetDouble(PtKindBetrag, 0, 2.0);
        form->m_SubRecords.Insert(sub, 1);
        Store(sub);
    }
    form->SetDouble(PtKindBetrag, 0, 2.0);
    Store(form);
    // Runs after everything is on the list, so a probe set here, or a byte written to a pipe here,
    // covers the whole commit and nothing before it.
    beforeCommit(db);
    return db.Commit() == PtOk ? 0 : 2;
}

// The commit kills its own process once k records are written.
void KillAfter(PtBase& db, size_t k) {
    // The probe is called with the running count of records written and kills at exactly k. A k
    // beyond the last record would never fire, which the kill test's WIFSIGNALED assertion would
    // catch.
    db.SetCommitProbe([k](size_t written) {
        if (written == k) kill(getpid(), SIGKILL);
    });
}

TEST_F(PtStore, RoundTripKeepsEveryPartOfARecord) {
    const std::string path = Path("return.q99");
    // A NaN with a payload. SameValue compares bits, so the payload must survive the file.
    const double nan = std::bit_cast<double>(uint64_t{0x7FF8000000000123});
    int64_t ghostId = 0, lastId = 0;
    {
        PtBase db;
        ASSERT_EQ(db.Create(path), PtOk) << db.LastError();
        auto* form = new StFormular(&db);
        // Quotes, an apostrophe, non-ASCII bytes and SQL text must be stored as data and read back
        // byte for byte.
        form->SetString(0, PtString("M\xFCller \"Hans\" O'Neil \xE4\xF6\xFC\xDF; DROP TABLE object; --"));
        // The length 8 is given so the embedded null and the text after it are kept.
        form->SetString(1, PtString(std::string("mit\0Null", 8)));
        // An empty text reads as nothing and takes no row, yet it compares equal after the round
        // trip through Effective.
        form->SetString(2, PtString(""));
        form->SetDouble(PtKindBetrag, 0, nan);
        // -0.0 is kept, while +0.0 would take no row.
        form->SetDouble(PtKindBetrag, 1, -0.0);
        form->SetDouble(PtKindBetrag, 2, 1234.56);
        form->SetDouble(PtKindProzent, 0, std::numeric_limits<double>::denorm_min());
        form->SetDouble(PtKindProzent, 1, -std::numeric_limits<double>::infinity());
        // Dates that no calendar has, such as 31 February and month 255, must come back exactly as
        // they were set.
        form->SetDate(0, PtDate(1999, 2, 31));
        form->SetDate(1, PtDate(-1, 255, 0));
        form->SetDate(2, PtDate(1999, 12, 31));
        form->SetInt(0, std::numeric_limits<int32_t>::min());
        // A negative index is a key like any other.
        form->SetInt(-7, 65535);
        form->SetLong(0, std::numeric_limits<int64_t>::min());
        form->SetLong(1, 0x123456789ABCDEF0);
        // An explicit monostate reads as nothing, so it drops out of the comparison.
        form->m_Values[{PtKindInt, 9}] = std::monostate();
        form->SetMemberFlags(PtKindBetrag, 0, 0x7);
        form->SetMemberFlags(PtKindLong, 44, 0x80000001);  // flags of a member never written
        form->m_Status = 0x0203;
        form->m_Exclusion = 0xFFFFFFFF;
        form->m_DimensionNr = -3;

        auto* pointer = new StFormularDimension(&db);
        pointer->m_DimensionNr = 3;
        pointer->SetDouble(PtKindBetrag, 0, 99.5);
        auto* embedded = new StFormularVerweisDimension(&db);
        embedded->m_DimensionNr = 11;
        // The ghost goes into both the sub-records and the set but is never Stored. Its id is kept
        // so the file can be searched for rows that name it.
        auto* ghost = new StFormularDimension(&db);  // never stored
        ghost->m_DimensionNr = 7;
        ghostId = ghost->GetId();
        form->m_SubRecords.Insert(embedded, 1);
        form->m_SubRecords.Insert(ghost, 1);
        form->m_SubRecords.Insert(pointer, 1);

        StSubObjectMengeEintrag* set = nullptr;
        // The return of 0 is success. `set` is the entry in slot 2, which the reopened form must
        // have in the same slot.
        ASSERT_EQ(form->GetSubObjectMengeEintrag(set, 2), 0);
        std::vector<StFormularDimension*> elements;
        for (int i = 0; i < 3; ++i) {
            auto* e = new StFormularDimension(&db);
            e->SetLong(0, i);
            set->m_Elements.Insert(e, 1);
            elements.push_back(e);
            Store(e);
        }
        // The excluded element must come back still marked excluded and still in the set.
        elements[1]->m_Exclusion = 1;
        // With the ghost the set holds four members, but the file keeps three, in order.
        set->m_Elements.Insert(ghost, 1);

        StSubObjectMengeEintrag* refs = nullptr;
        // The on-demand entry in slot 4 names elements 2 and 0, in that order, which are the very
        // records the set holds.
        ASSERT_EQ(ST_GetSubObjectMengeEintrag(embedded, embedded->m_OnDemand, refs, 4, &db), 0);
        refs->m_Elements.Insert(elements[2], 1);
        refs->m_Elements.Insert(elements[0], 1);

        // A root name with a non-ASCII byte, a space and an apostrophe.
        db.SetRoot("Erkl\xE4rung '99", form);
        db.SetRoot("ghost", ghost);
        Store(pointer);
        Store(embedded);
        Store(form);
        // This record is made after all others and is never Stored. After the reopen a new record
        // must get an id above it, even though the file holds no row for it.
        lastId = (new StFormularDimension(&db))->GetId();  // the newest object at the commit
        ASSERT_EQ(db.Commit(), PtOk) << db.LastError();
        EXPECT_EQ(PtGetPendingList().Size(), 0u);

        // What the reopened file must show, kept before the originals go.
        PtBase copy;
        ASSERT_EQ(copy.Open(path), PtErrLocked) << "the file stays locked while it is open";
        db.Close();
        // No row names the record that was never stored.
        const std::string ghostRows = "SELECT (SELECT count(*) FROM link WHERE target = " + std::to_string(ghostId) +
                                      ") + (SELECT count(*) FROM root WHERE object = " + std::to_string(ghostId) + ")";
        // Neither the link table nor the root table may name the ghost, although the form and the
        // set named it.
        EXPECT_EQ(RawCount(path, ghostRows.c_str()), 0);

        PtBase again;
        ASSERT_EQ(again.Open(path), PtOk) << again.LastError();
        auto* form2 = dynamic_cast<StFormular*>(again.GetRoot("Erkl\xE4rung '99"));
        ASSERT_NE(form2, nullptr);
        ExpectSameRecord(*form, *form2);
        // Ids stay the same across a reopen.
        EXPECT_EQ(form2->GetId(), form->GetId());

        // Sub-records in order, the one never stored left out.
        ASSERT_EQ(form2->m_SubRecords.Size(), 2u);
        // The embedded record was inserted first, and the ghost between it and `pointer` is
        // dropped, so `pointer` moves to position 1.
        auto* embedded2 = dynamic_cast<StFormularVerweisDimension*>(form2->m_SubRecords.At(0));
        ASSERT_NE(embedded2, nullptr);
        ExpectSameRecord(*embedded, *embedded2);
        StFormularDimension* pointer2 = nullptr;
        // Found by its dimension number 3, then checked to be the same object as position 1.
        ASSERT_EQ(form2->GetDimension(pointer2, 3), 0);
        EXPECT_EQ(pointer2, form2->m_SubRecords.At(1));
        ExpectSameRecord(*pointer, *pointer2);

        // The set entry with its elements in order, the excluded one kept as excluded.
        StSubObjectMengeEintrag* set2 = nullptr;
        ASSERT_EQ(form2->GetSubObjectMengeEintrag(set2, 2), 0);
        // The reopened entry knows its parent form.
        EXPECT_EQ(set2->GetParent(), form2);
        ASSERT_EQ(set2->m_Elements.Size(), 3u);
        for (size_t i = 0; i < 3; ++i) ExpectSameRecord(*elements[i], *set2->m_Elements.At(i));

        // The reference entry points at the very objects the set holds.
        StSubObjectMengeEintrag* refs2 = nullptr;
        // The on-demand entry is read back through m_OnDemand, with no database passed.
        ASSERT_EQ(embedded2->m_OnDemand.Get(refs2, 4, nullptr), 0);
        EXPECT_EQ(refs2->GetParent(), embedded2);
        ASSERT_EQ(refs2->m_Elements.Size(), 2u);
        // The same objects, not copies: each record is loaded once and both entries point at it.
        EXPECT_EQ(refs2->m_Elements.At(0), set2->m_Elements.At(2));
        EXPECT_EQ(refs2->m_Elements.At(1), set2->m_Elements.At(0));

        EXPECT_EQ(again.GetRoot("ghost"), nullptr);
        // The form is the only record of its class in the file.
        EXPECT_EQ(again.FindByClass(ClassIdVerweis1129), std::vector<PtObject*>{form2});
        EXPECT_EQ(again.FindByClass(ClassIdFormularDimension).size(), 4u);  // pointer and three elements
        for (PtObject* o : again.FindByClass(ClassIdFormularDimension)) EXPECT_NE(o->GetId(), ghostId);

        // A file may name any object that existed at its commit, stored or not; new
        // records never take such an id.
        auto* fresh = new StFormularDimension(&again);
        EXPECT_GT(fresh->GetId(), lastId);
    }
}

// The file holds the form and sub-records 1, 2 and 3. The first commit changes the form's members;
// the second drops the set entry.
TEST_F(PtStore, LaterCommitsReplaceWhatARecordHolds) {
    const std::string path = Path("return.q99");
    MakeFile(path, 3, 1.0);
    {
        PtBase db;
        ASSERT_EQ(db.Open(path), PtOk) << db.LastError();
        auto* form = static_cast<DbBase*>(db.GetRoot("return"));
        // A nulled pointer member takes its sub-record out of the parent's set.
        StFormularDimension* second = nullptr;
        ASSERT_EQ(form->GetDimension(second, 2), 0);
        ASSERT_EQ(form->m_SubRecords.Find(second), 0);
        form->m_SubRecords.Remove(1);
        // The modified bit must reach the file: after the reopen, m_Status still has
        // StatusModified.
        form->SetModifiedFlag(1);
        // The value is erased but its flags are set, and the flags must come back without a value.
        form->m_Values.erase({PtKindBetrag, 0});
        form->SetMemberFlags(PtKindBetrag, 0, 0x2);
        StSubObjectMengeEintrag* set = nullptr;
        form->GetSubObjectMengeEintrag(set, 5);
        // The removed sub-record moves into the entry in slot 5, so the database still holds it
        // through that entry.
        set->m_Elements.Insert(second, 1);
        Store(form);
        ASSERT_EQ(db.Commit(), PtOk) << db.LastError();
    }
    {
        PtBase db;
        ASSERT_EQ(db.Open(path), PtOk) << db.LastError();
        auto* form = static_cast<DbBase*>(db.GetRoot("return"));
        StFormularDimension* second = nullptr;
        // A non-zero return means no sub-record with dimension number 2 is left, while 1 and 3
        // keep their order.
        EXPECT_NE(form->GetDimension(second, 2), 0);
        ASSERT_EQ(form->m_SubRecords.Size(), 2u);
        EXPECT_EQ(form->m_SubRecords.At(0)->m_DimensionNr, 1);
        EXPECT_EQ(form->m_SubRecords.At(1)->m_DimensionNr, 3);
        EXPECT_EQ(form->m_Status & StatusModified, StatusModified);
        EXPECT_EQ(form->m_Values.count({PtKindBetrag, 0}), 0u);
        EXPECT_EQ(form->GetMemberFlags(PtKindBetrag, 0), 0x2u);
        // The record left the set but not the database.
        ASSERT_EQ(form->m_SetEntries.count(5), 1u);
        ASSERT_EQ(form->m_SetEntries[5]->m_Elements.Size(), 1u);
        EXPECT_EQ(form->m_SetEntries[5]->m_Elements.At(0)->m_DimensionNr, 2);

        // A set entry the record gives up leaves the file with it.
        form->m_SetEntries.clear();
        Store(form);
        ASSERT_EQ(db.Commit(), PtOk) << db.LastError();
        // The entry is still in memory, so this database counts 5: the form, three sub-records and
        // the entry.
        EXPECT_EQ(db.ObjectCount(), 5u);
    }
    PtBase db;
    ASSERT_EQ(db.Open(path), PtOk) << db.LastError();
    // After the reopen only 4 remain. The entry left the file with the commit that gave it up;
    // sub-record 2 stays although nothing holds it any longer.
    EXPECT_EQ(db.ObjectCount(), 4u);
    EXPECT_TRUE(db.FindByClass(ClassIdSubObjectMengeEintrag).empty());
}

// Most members of a record are never filled in: their zeros and empty texts take no room in
// the file, but read back the same; flags and -0.0 keep theirs.
TEST_F(PtStore, ValuesThatReadAsNothingTakeNoRowInTheFile) {
    const std::string path = Path("defaults.q99");
    {
        PtBase db;
        ASSERT_EQ(db.Create(path), PtOk) << db.LastError();
        auto* form = new StFormular(&db);
        form->SetDouble(PtKindBetrag, 0, 0.0);
        form->SetString(0, PtString());
        form->SetDate(0, PtDate());
        form->SetInt(0, 0);
        form->SetLong(0, 0);
        form->SetDouble(PtKindBetrag, 1, 0.0);
        form->SetMemberFlags(PtKindBetrag, 1, 0x1);  // the typed-in-zero flag
        form->SetDouble(PtKindProzent, 0, -0.0);
        form->SetInt(1, 7);
        db.SetRoot("form", form);
        Store(form);
        ASSERT_EQ(db.Commit(), PtOk) << db.LastError();
    }
    // The three rows are the flagged zero, the -0.0 and the 7. The five values that read as
    // nothing and carry no flag take none.
    EXPECT_EQ(RawCount(path, "SELECT count(*) FROM value"), 3);
    PtBase db;
    ASSERT_EQ(db.Open(path), PtOk) << db.LastError();
    auto* form = static_cast<DbBase*>(db.GetRoot("form"));
    // A member with no row reads as 0.0, an empty text or an empty date.
    EXPECT_EQ(form->GetDouble(PtKindBetrag, 0), 0.0);
    EXPECT_TRUE(form->GetString(0).IsEmpty());
    EXPECT_TRUE(form->GetDate(0).IsEmpty());
    EXPECT_EQ(form->GetMemberFlags(PtKindBetrag, 1), 0x1u);
    EXPECT_TRUE(std::signbit(form->GetDouble(PtKindProzent, 0)));
    EXPECT_EQ(form->GetInt(1), 7);
}

// The file holds a form and two sub-records, every amount 1.0. Neither the rolled-back change nor
// the change left pending at Close may reach it.
TEST_F(PtStore, RollbackAndCloseLeaveTheFileAtTheLastCommit) {
    const std::string path = Path("return.q99");
    MakeFile(path, 2, 1.0);
    {
        PtBase db;
        ASSERT_EQ(db.Open(path), PtOk) << db.LastError();
        PtObject* form = db.GetRoot("return");
        form->SetDouble(PtKindBetrag, 0, 2.0);
        Store(form);
        // Rollback takes the form off the pending list but does not undo its change in memory.
        ASSERT_EQ(db.Rollback(), PtOk);
        EXPECT_FALSE(PtGetPendingList().Contains(form));
        EXPECT_EQ(form->GetDouble(PtKindBetrag, 0), 2.0) << "the objects keep their unsaved changes";
        ASSERT_EQ(db.Commit(), PtOk);  // nothing to write

        auto* extra = new StFormularDimension(&db);
        form->m_SubRecords.Insert(extra, 1);
        Store(extra);
        Store(form);
        // Close with records pending writes nothing and empties the list.
        ASSERT_EQ(db.Close(), PtOk);
        EXPECT_EQ(PtGetPendingList().Size(), 0u);
        Store(form);
        // A closed file database refuses Commit and leaves the record on the list, unlike the
        // in-memory case below.
        EXPECT_EQ(db.Commit(), PtErrState);
        EXPECT_TRUE(PtGetPendingList().Contains(form));
    }
    EXPECT_EQ(PtGetPendingList().Size(), 0u) << "a database takes its records along when it goes";
    PtBase db;
    ASSERT_EQ(db.Open(path), PtOk) << db.LastError();
    Generation g = Read(db);
    EXPECT_EQ(g.subs, 2u);
    EXPECT_EQ(g.amounts, std::set<double>{1.0});
    // The form and its two sub-records. The extra sub-record was only pending when the database
    // closed.
    EXPECT_EQ(db.ObjectCount(), 3u);
}

// A database with no file treats Commit as forgetting the list. Even after Close it still commits
// this way and still finds its records.
TEST_F(PtStore, InMemoryDatabaseCommitsByForgetting) {
    PtBase db;
    auto* form = new StFormular(&db);
    Store(form);
    EXPECT_EQ(db.Commit(), PtOk);
    EXPECT_FALSE(PtGetPendingList().Contains(form));
    EXPECT_FALSE(db.HasFile());
    EXPECT_EQ(db.Close(), PtOk);
    Store(form);
    EXPECT_EQ(db.Commit(), PtOk);
    EXPECT_EQ(db.FindByClass(ClassIdVerweis1129), std::vector<PtObject*>{form});
}

// Each refused call leaves the file and the folder as they were.
TEST_F(PtStore, CallsThatDoNotFitAreRefused) {
    const std::string path = Path("return.q99");
    MakeFile(path, 1, 1.0);
    const auto size = fs::file_size(path);

    PtBase exists;
    EXPECT_EQ(exists.Create(path), PtErrExists);
    // The refused Create leaves the existing file at its size.
    EXPECT_EQ(fs::file_size(path), size);
    PtBase noFolder;
    EXPECT_EQ(noFolder.Create(Path("nowhere/return.q99")), PtErrNotFound);

    PtBase busy;
    // A database that already holds a record cannot open or create a file, and no file is made.
    new StFormular(&busy);
    EXPECT_EQ(busy.Open(path), PtErrState);
    EXPECT_EQ(busy.Create(Path("other.q99")), PtErrState);
    EXPECT_FALSE(fs::exists(Path("other.q99")));

    PtBase twice;
    ASSERT_EQ(twice.Create(Path("new.q99")), PtOk);
    // A database with a file cannot open another one, and once closed it cannot Create either: one
    // file per database.
    EXPECT_EQ(twice.Open(path), PtErrState);
    EXPECT_NE(twice.LastError(), "");
    ASSERT_EQ(twice.Close(), PtOk);
    EXPECT_EQ(twice.Create(Path("third.q99")), PtErrState);

    // The shared Orphans database refuses Open.
    EXPECT_EQ(PtBase::Orphans().Open(path), PtErrState);
}

// A read-only open loads everything but refuses to commit, and it does not hold the write lock.
TEST_F(PtStore, ReadOnlyOpenLoadsButDoesNotWrite) {
    const std::string path = Path("return.q99");
    MakeFile(path, 2, 1.0);
    PtBase viewer;
    ASSERT_EQ(viewer.Open(path, PtOpenReadOnly), PtOk) << viewer.LastError();
    PtObject* form = viewer.GetRoot("return");
    ASSERT_NE(form, nullptr);
    form->SetDouble(PtKindBetrag, 0, 2.0);
    Store(form);
    // Refused with a message that says read-only, and the form stays pending.
    EXPECT_EQ(viewer.Commit(), PtErrReadOnly);
    EXPECT_NE(viewer.LastError().find("read-only"), std::string::npos);
    EXPECT_TRUE(PtGetPendingList().Contains(form)) << "nothing the user entered is lost";

    // A viewer does not lock the editor out.
    PtBase editor;
    // The editor opens while the viewer is still open, and it reads the amount 1.0 the viewer
    // could not save.
    ASSERT_EQ(editor.Open(path), PtOk) << editor.LastError();
    EXPECT_EQ(Read(editor).amounts, std::set<double>{1.0});
}

TEST_F(PtStore, BadFilesAreAnsweredNotCrashedOn) {
    using Guard = std::shared_ptr<void>;
    auto write = [](const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    };
    // 300 sub-records make the file span many pages, so a cut in half or an overwrite from byte
    // 4196 on lands in data.
    auto ours = [](const std::string& path) { MakeFile(path, 300, 1.0); };
    struct Case {
        const char* name;
        std::function<Guard(const std::string&)> make;
        PtResult expected;
    };
    const Case cases[] = {
        {"missing", [](const std::string&) { return Guard(); }, PtErrNotFound},
        {"folder", [](const std::string& p) { fs::create_directory(p); return Guard(); }, PtErrNotADatabase},
        {"empty", [&](const std::string& p) { write(p, ""); return Guard(); }, PtErrNotADatabase},
        {"text", [&](const std::string& p) { write(p, std::string(5000, 'x')); return Guard(); }, PtErrNotADatabase},
        {"other schema",
         [](const std::string& p) {
             // A valid SQLite file with none of our tables is answered with PtErrSchema, not
             // PtErrNotADatabase.
             RawSql(p, "CREATE TABLE kunde(name TEXT); INSERT INTO kunde VALUES('Meier');");
             return Guard();
         },
         PtErrSchema},
        {"newer format",
         [&](const std::string& p) {
             ours(p);
             // A user_version above the 3 that this build writes is refused as a newer format.
             RawSql(p, "PRAGMA user_version = 4");
             return Guard();
         },
         PtErrVersion},
        {"truncated",
         [&](const std::string& p) {
             ours(p);
             // Cut to half its size.
             fs::resize_file(p, fs::file_size(p) / 2);
             return Guard();
         },
         PtErrCorrupt},
        {"garbage inside",
         [&](const std::string& p) {
             ours(p);
             std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
             // Overwrites 12288 bytes starting at byte 4196, inside the file's body, which leaves
             // its header intact.
             f.seekp(4096 + 100);
             f << std::string(3 * 4096, '\xA5');
             return Guard();
         },
         PtErrCorrupt},
        {"garbage header",
         [&](const std::string& p) {
             ours(p);
             std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
             // Overwrites the first 100 bytes, which are the SQLite file header, so the file is no
             // longer taken for a database.
             f << std::string(100, '\x5A');
             return Guard();
         },
         PtErrNotADatabase},
        {"extra table",
         [&](const std::string& p) {
             ours(p);
             // A table our schema does not have is damage, answered with PtErrCorrupt rather than
             // PtErrSchema.
             RawSql(p, "CREATE TABLE extra(x)");
             return Guard();
         },
         PtErrCorrupt},
        {"value of no type",
         [&](const std::string& p) {
             ours(p);
             // Type 9 is one no value uses.
             RawSql(p, "UPDATE value SET type = 9 WHERE kind = 1");
             return Guard();
         },
         PtErrCorrupt},
        {"record of an unknown class and no checksum",
         [&](const std::string& p) {
             ours(p);
             // An object row of class 4242 with a NULL checksum is damage, not PtErrUnknownClass,
             // as the case's name says.
             RawSql(p, "INSERT INTO object VALUES(100000, 4242, 0, 0, 0, 0, NULL, 0)");
             return Guard();
         },
         PtErrCorrupt},
        {"locked by another connection",
         [&](const std::string& p) {
             ours(p);
             sqlite3* raw = nullptr;
             // A second connection holds an exclusive transaction until the guard closes it.
             sqlite3_open_v2(p.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
             EXPECT_EQ(sqlite3_exec(raw, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
             return Guard(raw, [](void* r) { sqlite3_close(static_cast<sqlite3*>(r)); });
         },
         PtErrLocked},
        {"open in another database",
         [&](const std::string& p) {
             ours(p);
             // Another PtBase holds the file open for writing.
             auto other = std::make_shared<PtBase>();
             EXPECT_EQ(other->Open(p), PtOk);
             return Guard(other);
         },
         PtErrLocked},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // bad0, bad1 and so on, one file per case.
        const std::string path = Path(("bad" + std::to_string(n++)).c_str());
        Guard guard = c.make(path);
        PtBase db;
        EXPECT_EQ(db.Open(path), c.expected) << db.LastError();
        // Every answer names the file.
        EXPECT_NE(db.LastError().find(path), std::string::npos) << db.LastError();
        // A failed Open leaves no file attached and no records loaded.
        EXPECT_FALSE(db.HasFile());
        EXPECT_EQ(db.ObjectCount(), 0u);
        EXPECT_EQ(db.GetRoot("return"), nullptr);
        // Once the holder goes, the same file opens, so the lock was its only fault.
        if (c.expected == PtErrLocked) {
            guard.reset();
            PtBase later;
            EXPECT_EQ(later.Open(path), PtOk) << later.LastError();
        }
    }
}

// Root can write anything; a child that gives up root meets a write-protected file.
TEST_F(PtStore, WriteProtectedFileIsRefusedForWriting) {
    if (const std::string why = NoSecondUser(m_Dir); !why.empty()) GTEST_SKIP() << why;
    const std::string path = Path("return.q99");
    MakeFile(path, 2, 1.0);
    // The file may be read by anyone and written by no one. The folder lets others read and search
    // it, so the child can reach the file after it gives up root.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(m_Dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
    int status = InChild([&] {
        // As root the child switches to group and user 65534. If that fails, or if the file is
        // still writable, it exits with 77 and the test skips.
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 77;
        if (access(path.c_str(), W_OK) == 0) return 77;
        PtBase editor;
        // Opening for writing is refused outright: no file is attached and nothing is loaded.
        if (editor.Open(path) != PtErrReadOnly) return 1;
        if (editor.HasFile() || editor.ObjectCount() != 0) return 2;
        PtBase viewer;
        if (viewer.Open(path, PtOpenReadOnly) != PtOk) return 3;
        Store(viewer.GetRoot("return"));
        // The viewer loads the form, but its commit is refused, and the one record stays pending.
        if (viewer.Commit() != PtErrReadOnly || PtGetPendingList().Size() != 1) return 4;
        return 0;
    });
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot give up write access here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A full disk: the file stops growing in the middle of the commit.
TEST_F(PtStore, DiskErrorDuringCommitKeepsFileAndPendingList) {
    const std::string path = Path("return.q99");
    // Twenty sub-records with amount 1.0 must still be there after the failed commit.
    MakeFile(path, 20, 1.0);
    int status = InChild([&] {
        PtBase db;
        if (db.Open(path) != PtOk) return 1;
        PtObject* form = db.GetRoot("return");
        form->SetDouble(PtKindBetrag, 0, 2.0);
        for (PtObject* sub : form->m_SubRecords.Items()) {
            sub->SetDouble(PtKindBetrag, 0, 2.0);
            Store(sub);
        }
        // 200 texts of 2000 bytes each make the commit need far more room than the file has.
        for (int i = 0; i < 200; ++i) {
            auto* sub = new StFormularDimension(&db);
            sub->SetString(0, PtString(std::string(2000, 'x')));
            form->m_SubRecords.Insert(sub, 1);
            Store(sub);
        }
        Store(form);
        const size_t pending = PtGetPendingList().Size();
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // child, so Commit can answer.
        signal(SIGXFSZ, SIG_IGN);
        // The soft limit is the file's present size, so any growth fails.
        rlimit limit{static_cast<rlim_t>(fs::file_size(path)), RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
        if (db.Commit() != PtErrIO) return 3;
        if (db.LastError().empty()) return 4;
        // The failed commit leaves the list as it was, with the form still last.
        if (PtGetPendingList().Size() != pending || PtGetPendingList().At(pending - 1) != form) return 5;
        // Close still succeeds after a failed commit.
        return db.Close() == PtOk ? 0 : 6;
    });
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    PtBase db;
    ASSERT_EQ(db.Open(path), PtOk) << db.LastError();
    Generation g = Read(db);
    EXPECT_EQ(g.subs, 20u);
    EXPECT_EQ(g.amounts, std::set<double>{1.0});
}

// A commit killed at any point leaves the old state or the new one, never a mix.
TEST_F(PtStore, CommitKilledMidwayLeavesOldOrNewState) {
    // Old: 150 sub-records with amount 1.0. New: 300 with amount 2.0.
    const int kOld = 150, kAdded = 150;
    const std::string base = Path("base.q99");
    MakeFile(base, kOld, 1.0);

    auto change = [&](const std::string& path, const std::function<void(PtBase&)>& beforeCommit) {
        return ChangeAndCommit(path, kAdded, beforeCommit);
    };
    // 0: the old state, 1: the new one, -1: anything else.
    auto state = [&](const std::string& path) {
        PtBase db;
        if (db.Open(path) != PtOk) return -1;
        Generation g = Read(db);
        // A mix that left rows without a place in the form breaks this count before the amounts
        // are even checked.
        if (db.ObjectCount() != g.subs + 1) return -1;
        if (g.subs == size_t(kOld) && g.amounts == std::set<double>{1.0}) return 0;
        if (g.subs == size_t(kOld + kAdded) && g.amounts == std::set<double>{2.0}) return 1;
        return -1;
    };

    // Killed by itself after k records are written: always the old state.
    for (size_t k : {size_t(1), size_t(kOld / 2), size_t(kOld + kAdded), size_t(kOld + kAdded + 1)}) {
        const std::string path = Path(("killed-" + std::to_string(k)).c_str());
        fs::copy_file(base, path);
        int status = InChild([&] { return change(path, [k](PtBase& db) { KillAfter(db, k); }); });
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "after " << k;
        EXPECT_EQ(state(path), 0) << "killed after " << k << " records";
    }

    // Killed from outside at some moment of the commit, including its very end.
    for (int delayUs : {0, 200, 1000, 3000, 10000, 30000}) {
        const std::string path = Path(("timed-" + std::to_string(delayUs)).c_str());
        fs::copy_file(base, path);
        // The child writes one byte just before its commit, and the parent waits for it, sleeps
        // the delay and kills. The delay is therefore measured from the start of the commit, and 0
        // kills at once.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        InChild(
            [&] {
                return change(path, [&](PtBase&) {
                    char c = 1;
                    (void)!write(ready[1], &c, 1);
                });
            },
            [&](pid_t pid) {
                close(ready[1]);  // a child that fails early must not leave us waiting
                char c;
                (void)!read(ready[0], &c, 1);
                usleep(delayUs);
                kill(pid, SIGKILL);
            });
        close(ready[0]);
        // Either state is accepted, since at the longer delays the commit may already have
        // finished.
        EXPECT_NE(state(path), -1) << "killed " << delayUs << " us into the commit";
    }
}

// A save killed midway leaves a journal that only a connection that may write can roll back.
// A viewer rolls it back first where it may, and otherwise says what the file holds.
TEST_F(PtStore, ReadOnlyOpenAfterAKilledSave) {
    const std::string path = Path("return.q99");
    MakeFile(path, 50, 1.0);
    // Killed while the file holds part of the change: a save is in that state only for the
    // moment it writes its pages, so a tiny page cache makes the change spill before the end.
    int status = InChild([&] {
        sqlite3* raw = nullptr;
        if (sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return 1;
        // BEGIN is never committed, and a cache of one page makes the update spill into the file
        // before the kill. A hot journal is left beside the file.
        if (sqlite3_exec(raw, "PRAGMA cache_size = 1; BEGIN; UPDATE value SET num = 4611686018427387904", nullptr,
                         nullptr, nullptr) != SQLITE_OK)
            return 2;
        // Reached only if the kill did not take; the assertion below catches it.
        kill(getpid(), SIGKILL);
        return 3;
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << WEXITSTATUS(status);
    {
        // What a plain read-only connection meets now.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        // Extended codes tell SQLITE_READONLY_ROLLBACK apart from a plain SQLITE_READONLY.
        sqlite3_extended_result_codes(raw, 1);
        EXPECT_EQ(sqlite3_exec(raw, "PRAGMA user_version", nullptr, nullptr, nullptr), SQLITE_READONLY_ROLLBACK);
        sqlite3_close(raw);
    }

    // Where the user may not write: the child gives up root; folder and file are protected.
    const std::string noSecondUser = NoSecondUser(m_Dir);
    // The file and the folder lose write access, so nobody in the child can roll the journal back.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(m_Dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    status = InChild([&] {
        if (!noSecondUser.empty() || !GiveUpRoot()) return 77;
        if (access(m_Dir.c_str(), W_OK) == 0) return 77;
        PtBase viewer;
        // The viewer answers PtErrUnfinished and says the save was interrupted, and it loads
        // nothing.
        if (viewer.Open(path, PtOpenReadOnly) != PtErrUnfinished) return 1;
        if (viewer.LastError().find("interrupted") == std::string::npos) return 2;
        if (viewer.HasFile() || viewer.ObjectCount() != 0) return 3;
        return 0;
    });
    // Write access comes back so the parent's viewer below can roll the journal back.
    fs::permissions(m_Dir, fs::perms::owner_all);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(WIFEXITED(status));
    // Exit code 77 means the child part was skipped. The rest still runs, and the skip is reported
    // at the end.
    if (WEXITSTATUS(status) != 77) {
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }

    PtBase viewer;
    // This viewer may write the folder, so it rolls the journal back and reads the last completed
    // save.
    ASSERT_EQ(viewer.Open(path, PtOpenReadOnly), PtOk) << viewer.LastError();
    Generation g = Read(viewer);
    EXPECT_EQ(g.subs, 50u);
    EXPECT_EQ(g.amounts, std::set<double>{1.0});
    EXPECT_FALSE(fs::exists(path + "-journal"));
    if (!noSecondUser.empty()) GTEST_SKIP() << "skipped the part as another user: " << noSecondUser;
}

TEST_F(PtStore, DamagedFilesAreRefusedAtOpen) {
    // Each case starts from a file with a form and five sub-records.
    auto ours = [](const std::string& p) { MakeFile(p, 5, 1.0); };
    auto sql = [&](const char* text) {
        return [&ours, text](const std::string& p) {
            ours(p);
            RawSql(p, text);
        };
    };
    // Writes one byte at a given offset of a fresh file.
    auto patch = [&](int at, char byte) {
        return [&ours, at, byte](const std::string& p) {
            ours(p);
            std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
            f.seekp(at);
            f.put(byte);
        };
    };
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        PtResult expected;
        const char* says;
    };
    // The link table as written, with a %s slot inside its primary key.
    const char* linkSql =
        "CREATE TABLE link(object INTEGER NOT NULL, role INTEGER NOT NULL, slot INTEGER NOT NULL, "
        "pos INTEGER NOT NULL, target INTEGER NOT NULL, PRIMARY KEY(object, role, slot, pos%s)) WITHOUT ROWID";
    // With `target` added to the key, two rows that differ only in target can be inserted. The
    // original text is then put back, leaving a key twice in the table.
    auto linkSchema = [&](bool withTarget) {
        char text[512];
        // 512 bytes hold linkSql with ", target" filled in.
        std::snprintf(text, sizeof text, linkSql, withTarget ? ", target" : "");
        return "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = '" + std::string(text) +
               "' WHERE name = 'link';";
    };
    const Case cases[] = {
        {"one byte", [](const std::string& p) { std::ofstream(p, std::ios::binary) << 'S'; }, PtErrNotADatabase,
         "not a database"},
        // Header fields SQLite would answer with a plain error, or only at the next commit.
        {"unknown storage format", patch(47, 9), PtErrVersion, "format"},
        {"write version SQLite only reads", patch(18, 8), PtErrVersion, "format"},
        {"text in UTF-16", patch(59, 2), PtErrVersion, "format"},
        // The same key twice: SQLite's quick check passes it, and every commit would fail on it.
        {"key twice in the link table",
         [&](const std::string& p) {
             // The schema is widened, the duplicates inserted, and the schema restored, in that
             // order.
             ours(p);
             RawSql(p, linkSchema(true).c_str());
             RawSql(p, "INSERT INTO link VALUES(999999, 1, 0, 0, 2), (999999, 1, 0, 0, 3)");
             RawSql(p, linkSchema(false).c_str());
         },
         PtErrCorrupt, "link"},
        // Read as a table, but an upgrade's ALTER TABLE would not find it.
        {"table description stored as a blob",
         sql("PRAGMA writable_schema = ON; UPDATE sqlite_schema SET type = CAST('table' AS BLOB) WHERE name = 'object'"),
         PtErrCorrupt, "object"},
        {"status word changed", sql("UPDATE object SET status = 10 WHERE id = 1"), PtErrCorrupt, "record #1 "},
        {"text changed", sql("UPDATE value SET bytes = CAST('Zeile 9' AS BLOB) WHERE object = 3 AND kind = 0"),
         PtErrCorrupt, "record #3 "},
        {"value gone", sql("DELETE FROM value WHERE object = 4 AND kind = 1"), PtErrCorrupt, "record #4 "},
        {"flags added", sql("UPDATE value SET flags = 1 WHERE object = 2 AND kind = 1"), PtErrCorrupt, "record #2 "},
        {"link to another record", sql("UPDATE link SET target = 6 WHERE object = 1 AND pos = 0"), PtErrCorrupt,
         "record #1 "},
        {"checksum gone", sql("UPDATE object SET checksum = NULL WHERE id = 5"), PtErrCorrupt, "record #5 "},
        {"root moved", sql("UPDATE root SET object = 2"), PtErrCorrupt, "roots"},
        {"counter moved back", sql("UPDATE meta SET value = 3 WHERE key = 'next_id'"), PtErrCorrupt, "counter"},
        {"counter used up", sql("UPDATE meta SET value = 9223372036854775807 WHERE key = 'next_id'"), PtErrCorrupt,
         "record ids are used up"},
        {"highest id used up", sql("UPDATE object SET id = 9223372036854775807 WHERE id = 6"), PtErrCorrupt,
         "record ids are used up"},
        // A damaged field that names a record is damage to its holder, not a missing record.
        {"link to no record", sql("UPDATE link SET target = -94 WHERE object = 1 AND pos = 0"), PtErrCorrupt,
         "record #1 does not match"},
        {"owner no record", sql("UPDATE object SET owner = -94 WHERE id = 2"), PtErrCorrupt, "record #2 does not match"},
        {"values of no record", sql("UPDATE value SET object = -94 WHERE object = 3"), PtErrCorrupt,
         "record #3 does not match"},
        {"root to no record", sql("UPDATE root SET object = -94"), PtErrCorrupt, "roots"},
        {"root to a record never made", sql("UPDATE root SET object = 40"), PtErrCorrupt, "roots"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // damaged0, damaged1 and so on.
        const std::string path = Path(("damaged" + std::to_string(n++)).c_str());
        c.make(path);
        PtBase db;
        EXPECT_EQ(db.Open(path), c.expected) << db.LastError();
        EXPECT_NE(db.LastError().find(path), std::string::npos) << db.LastError();
        // Each answer names the file and the part it found wrong.
        EXPECT_NE(db.LastError().find(c.says), std::string::npos) << db.LastError();
        // A field set to -94 is reported against its holder, so no negative record number appears
        // in the message.
        EXPECT_EQ(db.LastError().find("#-"), std::string::npos) << db.LastError();
        EXPECT_FALSE(db.HasFile());
        EXPECT_EQ(db.ObjectCount(), 0u);
    }
}

// A return with records of every role: a form with sub-records, a set entry with elements, a
// root, and a second form that nothing names.
void MakeReturn(const std::string& path) {
    // Eight records: the form, three sub-records, the set entry in slot 1, two elements, and a
    // second form that no root or link names.
    PtBase db;
    ASSERT_EQ(db.Create(path), PtOk) << db.LastError();
    StFormular* form = MakeForm(db, 3, 1.0);
    StSubObjectMengeEintrag* set = nullptr;
    ASSERT_EQ(form->GetSubObjectMengeEintrag(set, 1), 0);
    for (int i = 0; i < 2; ++i) {
        auto* e = new StFormularDimension(&db);
        e->SetDouble(PtKindBetrag, 0, 10.0 + i);
        set->m_Elements.Insert(e, 1);
        Store(e);
    }
    auto* unnamed = new StFormular(&db);
    unnamed->SetDouble(PtKindBetrag, 0, 5.0);
    Store(unnamed);
    // The unnamed form is Stored without a root, so it is in the file only as a row of its own.
    ASSERT_EQ(db.Commit(), PtOk) << db.LastError();
}

// A record taken out of the file in one valid transaction is refused, not read as one that was
// never saved, whatever went with it and whatever named it.
TEST_F(PtStore, ARecordMissingFromTheFileIsRefused) {
    const std::string path = Path("return.q99");
    MakeReturn(path);
    std::vector<int64_t> ids;
    // Ids are collected from the file, as they need not run without gaps.
    for (int64_t id = 1; id <= RawCount(path, "SELECT max(id) FROM object"); ++id)
        if (RawCount(path, ("SELECT count(*) FROM object WHERE id = " + std::to_string(id)).c_str()) == 1)
            ids.push_back(id);
    // ASSERT stops the test if the return gained or lost records, since every case below is one
    // per id.
    ASSERT_EQ(ids.size(), 8u);  // two forms, three sub-records, an entry, two elements
    // Each id is removed three ways: its object row alone, with its values, and with its values
    // and links. The positional %1$lld lets one argument fill every place.
    const char* const removals[] = {
        "DELETE FROM object WHERE id = %1$lld",
        "DELETE FROM object WHERE id = %1$lld; DELETE FROM value WHERE object = %1$lld",
        "DELETE FROM object WHERE id = %1$lld; DELETE FROM value WHERE object = %1$lld; "
        "DELETE FROM link WHERE object = %1$lld",
    };
    const std::string damaged = Path("damaged.q99");
    auto expectRefused = [&](const std::string& what, const std::string& names) {
        SCOPED_TRACE(what);
        PtBase db;
        EXPECT_EQ(db.Open(damaged), PtErrCorrupt) << db.LastError();
        const std::string& e = db.LastError();
        // The answer either names the record or says that records were removed.
        EXPECT_TRUE(e.find(names) != std::string::npos || e.find("records were removed") != std::string::npos) << e;
        EXPECT_EQ(db.ObjectCount(), 0u);
    };
    for (int64_t id : ids)
        for (const char* removal : removals) {
            fs::copy_file(path, damaged, fs::copy_options::overwrite_existing);
            char sql[256];
            std::snprintf(sql, sizeof sql, removal, static_cast<long long>(id));
            RawSql(damaged, sql);
            expectRefused(sql, "record #" + std::to_string(id) + " ");
        }
    fs::copy_file(path, damaged, fs::copy_options::overwrite_existing);
    // With every object row gone, the answer names record #1 or says records were removed.
    RawSql(damaged, "DELETE FROM object");
    expectRefused("every record", "record #1 ");
}

// A record may be committed before the records it names: each link reaches the file with its
// target, as its holder was last written, and the file never names a record it lacks, not even
// for a holder that left the file meanwhile.
TEST_F(PtStore, ALinkReachesTheFileWhenItsTargetDoes) {
    // Returns the form's set entry in the given slot.
    auto entry = [](PtObject* form, long slot) {
        StSubObjectMengeEintrag* set = nullptr;
        static_cast<DbBase*>(form)->GetSubObjectMengeEintrag(set, slot);
        return set;
    };
    struct Kind {
        const char* name;
        std::function<void(PtObject* form, PtObject* target)> link;  // null target: no link
        std::function<PtObject*(PtObject* form)> follow;
        // Sub-record links have no letGo, so that kind skips the HolderLeftTheFile flow.
        std::function<void(PtObject* form)> letGo;  // of the entry that holds the link; none for the form's own
    };
    const Kind kinds[] = {
        {"sub-record",
         [](PtObject* f, PtObject* t) {
             f->m_SubRecords.Clear();
             if (t) f->m_SubRecords.Insert(t, 1);
         },
         [](PtObject* f) { return f->m_SubRecords.At(0); }, nullptr},
        {"set element",
         [&](PtObject* f, PtObject* t) {
             entry(f, 1)->m_Elements.Clear();
             if (t) entry(f, 1)->m_Elements.Insert(t, 1);
         },
         [](PtObject* f) { return f->m_SetEntries.count(1) ? f->m_SetEntries.at(1)->m_Elements.At(0) : nullptr; },
         [](PtObject* f) { f->m_SetEntries.erase(1); }},
        {"reference",
         [](PtObject* f, PtObject* t) {
             // The on-demand entry in slot 7 is made directly when the form has none.
             if (!f->m_OnDemandEntries.count(7)) f->m_OnDemandEntries[7] = new StSubObjectMengeEintrag(f->GetBase());
             f->m_OnDemandEntries[7]->m_Elements.Clear();
             if (t) f->m_OnDemandEntries[7]->m_Elements.Insert(t, 1);
         },
         [](PtObject* f) {
             return f->m_OnDemandEntries.count(7) ? f->m_OnDemandEntries.at(7)->m_Elements.At(0) : nullptr;
         },
         [](PtObject* f) { f->m_OnDemandEntries.erase(7); }},
        {"owner", [&](PtObject* f, PtObject* t) { entry(f, 3)->m_pOwner = t; },
         [](PtObject* f) { return f->m_SetEntries.count(3) ? f->m_SetEntries.at(3)->m_pOwner : nullptr; },
         [](PtObject* f) { f->m_SetEntries.erase(3); }},
    };
    // Each flow decides when, or whether, the target reaches the file after the form that names it
    // was committed first.
    enum Flow { NextCommit, AfterOtherCommits, Never, HolderWrittenWithoutIt, HolderLeftTheFile };
    const std::pair<Flow, const char*> flows[] = {{NextCommit, "target in the next commit"},
                                                  {AfterOtherCommits, "target after other commits and a rollback"},
                                                  {Never, "target never committed"},
                                                  {HolderWrittenWithoutIt, "holder written again without the link"},
                                                  {HolderLeftTheFile, "holder let go of before the target comes"}};
    int n = 0;
    for (const Kind& kind : kinds)
        for (auto [flow, flowName] : flows) {
            if (flow == HolderLeftTheFile && !kind.letGo) continue;
            SCOPED_TRACE(std::string(kind.name) + ", " + flowName);
            const std::string path = Path("steps" + std::to_string(n++) + ".q99");
            {
                PtBase db;
                ASSERT_EQ(db.Create(path), PtOk) << db.LastError();
                auto* form = new StFormular(&db);
                db.SetRoot("return", form);
                auto* target = new StFormularDimension(&db);
                target->SetDouble(PtKindBetrag, 0, 7.0);
                // The target is linked but not Stored, so the first commit writes the form alone.
                kind.link(form, target);
                Store(form);
                ASSERT_EQ(db.Commit(), PtOk) << db.LastError();
                // Another form is committed, then the target is Stored and rolled back, so it
                // reaches the file only with the Store further down.
                if (flow == AfterOtherCommits) {
                    Store(new StFormular(&db));
                    ASSERT_EQ(db.Commit(), PtOk) << db.LastError();
                    Store(target);
                    ASSERT_EQ(db.Rollback(), PtOk);
                }
                if (flow == HolderWrittenWithoutIt) {
                    kind.link(form, nullptr);
                    Store(form);
                    ASSERT_EQ(db.Commit(), PtOk) << db.LastError();
                    kind.link(form, target);  // in memory only
                }
                if (flow == HolderLeftTheFile) {
                    // The entry that holds the link leaves the file before its target is ever
                    // written.
                    kind.letGo(form);
                    Store(form);
                    ASSERT_EQ(db.Commit(), PtOk) << db.LastError();
                }
                if (flow != Never) {
                    Store(target);
                    ASSERT_EQ(db.Commit(), PtOk) << db.LastError();
                }
                Store(new StFormular(&db));  // a later commit leaves the link as it is
                ASSERT_EQ(db.Commit(), PtOk) << db.LastError();
            }
            // Only these two flows write the holder with the link and later write the target.
            const bool linked = flow == NextCommit || flow == AfterOtherCommits;
            for (PtOpenMode mode : {PtOpenReadOnly, PtOpenReadWrite}) {
                PtBase db;
                // Opened both ways, so neither the read-only path nor the writable one may meet a
                // link to a record that is missing.
                ASSERT_EQ(db.Open(path, mode), PtOk) << db.LastError();  // no row of a record let go of
                PtObject* target = kind.follow(db.GetRoot("return"));
                // ASSERT stops the case when the link is present for a flow that should have none,
                // or missing for one that should have it.
                ASSERT_EQ(target != nullptr, linked);
                if (target) {
                    EXPECT_EQ(target->GetDouble(PtKindBetrag, 0), 7.0);
                }
                // The target is in the file in every flow but Never, held or not.
                EXPECT_EQ(db.FindByClass(ClassIdFormularDimension).size(), flow == Never ? 0u : 1u);
            }
        }
}

// A root of another database's record could never be written, and would dangle once that
// database went.
TEST_F(PtStore, ARootNamesOnlyARecordOfItsOwnDatabase) {
    const std::string path = Path("return.q99");
    PtBase db;
    ASSERT_EQ(db.Create(path), PtOk) << db.LastError();
    auto* form = new StFormular(&db);
    db.SetRoot("return", form);
    {
        // The records of `other` are not taken as roots: "return" keeps naming `form` and "other"
        // names nothing.
        PtBase other;
        auto* foreign = new StFormular(&other);
        db.SetRoot("return", foreign);
        db.SetRoot("other", foreign);
    }
    EXPECT_EQ(db.GetRoot("return"), form);
    EXPECT_EQ(db.GetRoot("other"), nullptr);
    Store(form);
    ASSERT_EQ(db.Commit(), PtOk) << db.LastError();
}

// An entry that its holder lets go of leaves the file only when nothing that stays names it.
TEST_F(PtStore, AnEntryLeavesTheFileOnlyWhenNothingNamesIt) {
    struct Case {
        const char* name;
        // Names the entry, or an entry it holds, from elsewhere; `other` is a second form.
        std::function<void(PtBase& db, PtObject* entry, PtObject* other)> name_it;
        // When false, the entry is named and committed first, then let go of in a second commit.
        bool sameCommit;  // named in the commit that lets go of it
        // Entries left in the file after the second commit.
        size_t entries;   // entries in the file afterwards
    };
    const Case cases[] = {
        {"nothing", [](PtBase&, PtObject*, PtObject*) {}, false, 0},
        {"a second holder", [](PtBase&, PtObject* e, PtObject* other) { other->m_SetEntries[2] = e; }, false, 1},
        {"... in the same commit", [](PtBase&, PtObject* e, PtObject* other) { other->m_SetEntries[2] = e; }, true, 1},
        {"a second holder, of an entry that holds another",  // what stays keeps what it names
         [](PtBase& db, PtObject* e, PtObject* other) {
             // The outer entry now holds an entry of its own. Since the outer stays, it keeps the
             // inner one too, which makes 2.
             e->m_SetEntries[1] = new StSubObjectMengeEintrag(&db);
             other->m_SetEntries[2] = e;
         },
         false, 2},
        {"a link of another record", [](PtBase&, PtObject* e, PtObject* other) { other->m_Elements.Insert(e, 1); },
         false, 1},
        {"the owner of another entry",
         [](PtBase& db, PtObject* e, PtObject* other) {
             // An entry whose owner is the let-go entry keeps that entry in the file, which makes
             // 2.
             auto* held = new StSubObjectMengeEintrag(&db);
             held->m_pOwner = e;
             other->m_OnDemandEntries[4] = held;
         },
         false, 2},
        {"a root", [](PtBase& db, PtObject* e, PtObject*) { db.SetRoot("other", e); }, false, 1},
        {"a root naming the entry it holds",
         [](PtBase& db, PtObject* e, PtObject*) {
             // Only the inner entry is a root. The outer one is named by nothing once its form
             // lets go, so it leaves and the inner stays, which makes 1.
             auto* inner = new StSubObjectMengeEintrag(&db);
             e->m_SetEntries[1] = inner;
             Store(e);
             db.SetRoot("other", inner);
         },
         false, 1},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Path("named" + std::to_string(n++) + ".q99");
        {
            PtBase db;
            ASSERT_EQ(db.Create(path), PtOk) << db.LastError();
            // A form with no sub-records, the root "return", holding one element in its set entry
            // in slot 1.
            StFormular* form = MakeForm(db, 0, 1.0);
            StSubObjectMengeEintrag* set = nullptr;
            ASSERT_EQ(form->GetSubObjectMengeEintrag(set, 1), 0);
            auto* element = new StFormularDimension(&db);
            element->SetDouble(PtKindBetrag, 0, 9.0);
            set->m_Elements.Insert(element, 1);
            Store(element);
            auto* other = new StFormular(&db);
            Store(other);
            if (!c.sameCommit) {
                c.name_it(db, set, other);
                ASSERT_EQ(db.Commit(), PtOk) << db.LastError();
            }
            // The form lets go of the entry in slot 1.
            form->m_SetEntries.erase(1);
            Store(form);
            if (c.sameCommit) {
                c.name_it(db, set, other);
                Store(other);
            }
            ASSERT_EQ(db.Commit(), PtOk) << db.LastError();
        }
        PtBase db;
        ASSERT_EQ(db.Open(path), PtOk) << db.LastError();
        EXPECT_EQ(db.FindByClass(ClassIdSubObjectMengeEintrag).size(), c.entries);
        EXPECT_EQ(db.FindByClass(ClassIdFormularDimension).size(), 1u) << "a record stays, held or not";
        for (PtObject* e : db.FindByClass(ClassIdSubObjectMengeEintrag))
            if (e->m_Elements.Size()) {
                EXPECT_EQ(e->m_Elements.At(0)->GetDouble(PtKindBetrag, 0), 9.0);
            }
        // What stays is written again as any record is.
        Store(db.GetRoot("return"));
        for (PtObject* e : db.FindByClass(ClassIdSubObjectMengeEintrag)) Store(e);
        ASSERT_EQ(db.Commit(), PtOk) << db.LastError();
        ASSERT_EQ(db.Close(), PtOk);
        PtBase again;
        // Everything written again must still open.
        EXPECT_EQ(again.Open(path), PtOk) << again.LastError();
    }
}

// Format 2 kept links, owners and roots that name records it never wrote, and read them as
// records that do not exist; it still does, and its next commit drops them.
TEST_F(PtStore, FormatTwoFileOpensAndIsWrittenInTheCurrentFormat) {
    const std::string path = Path("return.q99");
    MakeReturn(path);
    // The form's second sub-record and the set entry's first element go, as if never written;
    // the entry's owner goes with its rows, so the entry holds on to nothing.
    RawSql(path, "DELETE FROM object WHERE id = 3; DELETE FROM value WHERE object = 3; "
                 "DELETE FROM object WHERE id = 6; DELETE FROM value WHERE object = 6;");
    MakeFormatTwo(path);
    std::string want;
    {
        PtBase viewer;
        ASSERT_EQ(viewer.Open(path, PtOpenReadOnly), PtOk) << viewer.LastError();
        // A read-only open writes nothing, so its Dump of the format 2 file is the reference.
        want = Dump(viewer);
        // The dangling sub-record link reads as nothing: two sub-records remain.
        EXPECT_EQ(Read(viewer).subs, 2u);
    }
    {
        PtBase db;
        ASSERT_EQ(db.Open(path), PtOk) << db.LastError();
        EXPECT_EQ(Dump(db), want);
        ASSERT_EQ(db.Commit(), PtOk) << db.LastError();  // nothing on the list: the upgrade alone
    }
    // The upgrade sets user_version 3 and leaves no link to a missing target.
    EXPECT_EQ(RawCount(path, "PRAGMA user_version"), 3);
    EXPECT_EQ(RawCount(path, "SELECT count(*) FROM link WHERE target NOT IN (SELECT id FROM object)"), 0);
    PtBase db;
    ASSERT_EQ(db.Open(path), PtOk) << db.LastError();
    // The upgraded file reads as the format 2 one did.
    EXPECT_EQ(Dump(db), want);
}

// A class that no loaded library makes is said only of a record that is as it was written; a
// class changed by damage is damage.
TEST_F(PtStore, AnUnknownClassIsSaidOnlyOfARecordAsWritten) {
    constexpr uint16_t kLater = 4242;  // a class of a library this program has not loaded
    const std::string path = Path("return.q99");
    {
        // The class is made only while the file is written, then unregistered by passing nullptr.
        PtBase::RegisterClass(kLater, [](PtBase* db) { return new PtObject(db, kLater); });
        PtBase db;
        ASSERT_EQ(db.Create(path), PtOk) << db.LastError();
        MakeForm(db, 2, 1.0);
        auto* later = new PtObject(&db, kLater);
        later->SetDouble(PtKindBetrag, 0, 3.0);
        Store(later);
        ASSERT_EQ(db.Commit(), PtOk) << db.LastError();
        PtBase::RegisterClass(kLater, nullptr);
    }
    {
        PtBase db;
        // Record #4 is the one of class 4242, made after the form and its two sub-records, and its
        // checksum still matches.
        EXPECT_EQ(db.Open(path), PtErrUnknownClass) << db.LastError();
        EXPECT_NE(db.LastError().find("record #4 is of class 4242"), std::string::npos) << db.LastError();
    }
    // Both changes break checksums, and the answer names record #2 as damage, not a class no
    // library makes.
    RawSql(path, "UPDATE object SET class = 4243 WHERE id = 4; UPDATE object SET class = 1131 WHERE id = 2");
    PtBase db;
    EXPECT_EQ(db.Open(path), PtErrCorrupt) << db.LastError();
    EXPECT_NE(db.LastError().find("record #2 does not match its checksum"), std::string::npos) << db.LastError();
}

// SQLite checks its pages' structure, not what they hold: a changed byte must not become a
// changed amount.
TEST_F(PtStore, ByteFlipsOpenUnchangedOrAreRefused) {
    const std::string path = Path("return.q99");
    {
        PtBase db;
        ASSERT_EQ(db.Create(path), PtOk) << db.LastError();
        StFormular* form = MakeForm(db, 12, 1234.5);
        form->m_Status = 2;
        form->SetInt(0, 2);
        form->SetLong(1, -7);
        form->SetDate(0, PtDate(1999, 12, 31));
        form->SetMemberFlags(PtKindBetrag, 0, 1);
        StSubObjectMengeEintrag* set = nullptr;
        ASSERT_EQ(form->GetSubObjectMengeEintrag(set, 1), 0);
        // The set holds the same four sub-records, and root "other" names the fourth, so one page
        // carries many links.
        for (PtObject* sub : form->m_SubRecords.Items()) set->m_Elements.Insert(sub, 1);
        db.SetRoot("other", form->m_SubRecords.At(3));
        ASSERT_EQ(db.Commit(), PtOk) << db.LastError();
    }
    std::string want;
    int64_t nextId = 0;
    {
        PtBase db;
        ASSERT_EQ(db.Open(path), PtOk) << db.LastError();
        want = Dump(db);
        // The id a new record gets after this file. Any flipped file that opens must give the same
        // id, so its counter was not moved unnoticed.
        nextId = (new StFormularDimension(&db))->GetId();
    }
    std::ifstream in(path, std::ios::binary);
    const std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // More than one 4096-byte block, so flips land both in the header and in the data.
    ASSERT_GT(original.size(), 4096u);

    // A fixed seed gives the same 400 flips on every run.
    std::mt19937 random(1999);
    int opened = 0, refused = 0;
    const std::string flipped = Path("flipped.q99");
    for (int i = 0; i < 400; ++i) {
        const size_t at = random() % original.size();
        // The mask runs from 1 to 255 and is never 0, so every trial changes its byte.
        const unsigned char mask = static_cast<unsigned char>(1 + random() % 255);
        std::string bytes = original;
        bytes[at] = static_cast<char>(bytes[at] ^ mask);
        std::ofstream(flipped, std::ios::binary | std::ios::trunc) << bytes;
        PtBase db;
        PtResult r = db.Open(flipped);
        if (r == PtOk) {
            ++opened;
            // A file that opens must hold exactly what was written.
            EXPECT_EQ(Dump(db), want) << "byte " << at << " ^ " << int(mask);
            EXPECT_EQ((new StFormularDimension(&db))->GetId(), nextId) << "byte " << at << " ^ " << int(mask);
        } else {
            ++refused;
            // A changed class is damage, not a class that no library makes.
            EXPECT_TRUE(r == PtErrNotADatabase || r == PtErrSchema || r == PtErrVersion || r == PtErrCorrupt)
                << "byte " << at << " ^ " << int(mask) << ": " << db.LastError();
        }
    }
    // Both outcomes must occur, or the flips tested only one path.
    EXPECT_GT(opened, 0);
    EXPECT_GT(refused, 0);
}

TEST_F(PtStore, FormatOneFileOpensAndIsWrittenInTheCurrentFormat) {
    const std::string path = Path("return.q99");
    // MakeFile writes a form with three sub-records, every amount 1.0, which is then made into a
    // format 1 file.
    MakeFile(path, 3, 1.0);
    MakeFormatOne(path);
    std::string want;
    {
        PtBase viewer;
        ASSERT_EQ(viewer.Open(path, PtOpenReadOnly), PtOk) << viewer.LastError();
        want = Dump(viewer);
    }
    EXPECT_EQ(RawCount(path, "PRAGMA user_version"), 1) << "a viewer writes nothing";
    {
        PtBase db;
        ASSERT_EQ(db.Open(path), PtOk) << db.LastError();
        EXPECT_EQ(Dump(db), want);
        PtObject* form = db.GetRoot("return");
        form->SetDouble(PtKindBetrag, 0, 2.0);
        Store(form);
        // The commit writes only the form, yet the upgrade gives every record a checksum.
        ASSERT_EQ(db.Commit(), PtOk) << db.LastError();
    }
    EXPECT_EQ(RawCount(path, "PRAGMA user_version"), 3);
    EXPECT_EQ(RawCount(path, "SELECT count(*) FROM object WHERE checksum IS NULL"), 0);
    {
        PtBase db;
        ASSERT_EQ(db.Open(path), PtOk) << db.LastError();
        // The form holds 2.0, and the sub-records keep 1.0.
        EXPECT_EQ(Read(db).amounts, (std::set<double>{1.0, 2.0}));
    }
    // The records that commit did not write carry their checksums too.
    RawSql(path, "UPDATE value SET num = 4611686018427387904 WHERE object = 3 AND kind = 1");
    PtBase db;
    EXPECT_EQ(db.Open(path), PtErrCorrupt);
    EXPECT_NE(db.LastError().find("record #3 "), std::string::npos) << db.LastError();
}

// Ids end short of the largest number: the last ones are handed out, then none, and no file
// the database writes is one that it would refuse.
TEST_F(PtStore, RecordIdsRunOutWithoutOverflow) {
    const std::string path = Path("return.q99");
    MakeFile(path, 1, 1.0);
    MakeFormatOne(path);  // no checksum guards the counter
    // The next record takes kIdLimit - 1 as its id, and any record after it gets 0.
    const std::string counter = std::to_string(PtBase::kIdLimit - 1);
    RawSql(path, ("UPDATE meta SET value = " + counter + " WHERE key = 'next_id'").c_str());
    {
        PtBase db;
        ASSERT_EQ(db.Open(path), PtOk) << db.LastError();
        PtObject* form = db.GetRoot("return");
        auto* last = new StFormularDimension(&db);
        auto* none = new StFormularDimension(&db);
        EXPECT_EQ(last->GetId(), PtBase::kIdLimit - 1);
        // Id 0 means that no id was left.
        EXPECT_EQ(none->GetId(), 0);
        form->m_SubRecords.Insert(last, 1);
        form->m_SubRecords.Insert(none, 1);
        Store(last);
        Store(none);
        Store(form);
        // A commit with a record of id 0 is refused, and all three records stay pending.
        EXPECT_EQ(db.Commit(), PtErrCorrupt);
        EXPECT_NE(db.LastError().find("record ids are used up"), std::string::npos) << db.LastError();
        EXPECT_EQ(PtGetPendingList().Size(), 3u);
        // Rollback empties the list, and only `last` and the form are Stored again.
        db.Rollback();
        Store(last);
        Store(form);
        ASSERT_EQ(db.Commit(), PtOk) << db.LastError();
    }
    PtBase db;
    ASSERT_EQ(db.Open(path), PtOk) << db.LastError();
    PtObject* form = db.GetRoot("return");
    // The old sub-record and `last`. The record without an id never reached the file.
    EXPECT_EQ(form->m_SubRecords.Size(), 2u);
    // The reopened counter is still used up.
    EXPECT_EQ((new StFormularDimension(&db))->GetId(), 0);
    form->SetDouble(PtKindBetrag, 0, 3.0);
    Store(form);
    EXPECT_EQ(db.Commit(), PtOk) << "records that exist are still saved: " << db.LastError();
}

// Deleting the file's folder while it is open makes the next commit fail.
TEST_F(PtStore, FileDeletedWhileOpenIsSaidSo) {
    fs::create_directory(Path("folder"));
    const std::string path = Path("folder/return.q99");
    MakeFile(path, 2, 1.0);
    PtBase db;
    ASSERT_EQ(db.Open(path), PtOk) << db.LastError();
    // The folder and the open file go together.
    fs::remove_all(Path("folder"));
    PtObject* form = db.GetRoot("return");
    form->SetDouble(PtKindBetrag, 0, 2.0);
    Store(form);
    // Commit answers PtErrNotFound and says the file was moved or deleted. The form stays pending,
    // and Close still succeeds.
    EXPECT_EQ(db.Commit(), PtErrNotFound) << db.LastError();
    EXPECT_NE(db.LastError().find("moved or deleted"), std::string::npos) << db.LastError();
    EXPECT_TRUE(PtGetPendingList().Contains(form));
    EXPECT_EQ(db.Close(), PtOk);
}

}  // namespace
