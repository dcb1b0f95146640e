// What the library costs a host: a return with N children through a database file and back,
// the same values through plain SQLite, the child calculations, and the memory a mapped
// child takes. After the runs a summary prints the ratio to plain SQLite per N.
//
//     ./build/bin/quarvik99-bench [--benchmark_filter=RoundTrip] [--benchmark_repetitions=5]
#include "base/EST99StErklAlternative.h"
#include "base/EST99Stamm.h"
#include "estbase/src/EST99K.h"
#include "examples/whole_return.h"
#include "forms/agriculture/EST99L.h"
#include "forms/agriculture/EST99W.h"
#include "forms/income/EST99AUS.h"
#include "forms/income/EST99E.h"
#include "forms/income/EST99GSE.h"
#include "forms/income/EST99St.h"
#include "forms/income/EST99U.h"
#include "forms/property/EST99FW.h"
#include "forms/property/EST99VA.h"
#include "frame/quarvikdll.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <atomic>
#include <bit>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

#include <malloc.h>

// --- Counting the heap: every operator new of the process (the libraries' too) comes here.

namespace {
// Bytes now held by blocks from the operator new below, measured with malloc_usable_size, so the
// allocator's rounding counts and not only the requested sizes.
std::atomic<long long> g_HeapNow{0};
// Highest g_HeapNow reached; BM_MappedMemory sets it back to the current total before each
// measured open, so it reads as a peak for that open alone.
std::atomic<long long> g_HeapPeak{0};

void CountIn(void* p) {
    // The usable size can exceed the request; operator delete subtracts the same measure, so a new
    // and its delete cancel out exactly.
    const auto size = static_cast<long long>(malloc_usable_size(p));
    const long long now = g_HeapNow.fetch_add(size, std::memory_order_relaxed) + size;
    // The peak is raised only when the new total exceeds it; the relaxed ordering keeps the
    // counters cheap, as no other memory depends on them.
    if (now > g_HeapPeak.load(std::memory_order_relaxed)) g_HeapPeak.store(now, std::memory_order_relaxed);
}
}  // namespace

// Not inlined: the compiler would see free() meet a pointer from new and warn.
[[gnu::noinline]] void* operator new(std::size_t n) {
    // A zero-size request is taken as one byte, so even new of zero bytes yields a distinct
    // non-null block.
    void* p = std::malloc(n ? n : 1);
    // Failure throws bad_alloc directly; no new_handler is consulted.
    if (!p) throw std::bad_alloc();
    CountIn(p);
    return p;
}

[[gnu::noinline]] void operator delete(void* p) noexcept {
    // Deleting null changes nothing, as the standard requires; otherwise the usable size counted
    // at allocation is taken back.
    if (!p) return;
    g_HeapNow.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}

// The sized form ignores the size and forwards, so every block leaves the count once, by its
// usable size. The default array forms go through these two as well.
void operator delete(void* p, std::size_t) noexcept { ::operator delete(p); }

namespace {

using Clock = std::chrono::steady_clock;

// Returns the seconds since t and moves t to now, so consecutive calls cut one run into
// back-to-back intervals with no gap between them.
double Since(Clock::time_point& t) {
    const Clock::time_point now = Clock::now();
    const double s = std::chrono::duration<double>(now - t).count();
    t = now;
    return s;
}

// Time per child, as the inverse of a rate over the children of all iterations.
benchmark::Counter PerChild(int n) {
    // An iteration-invariant rate is n times the iterations over the elapsed time; inverted it
    // becomes seconds per child. Example: n = 10 and 5 iterations in 0.5 s give 50 / 0.5 = 100 per
    // second, shown as 0.01 s.
    return benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Seconds per iteration spread over n children; averaged over the iterations.
benchmark::Counter SecondsPerChild(double total, int n) {
    // total is summed over all iterations; dividing by n here and by the iterations in the library
    // gives seconds per child per iteration. Example: 0.6 s over 3 iterations at n = 100 gives
    // 0.006 / 3 = 0.002 s.
    return benchmark::Counter(total / n, benchmark::Counter::kAvgIterations);
}

benchmark::Counter Bytes(double value) {
    // Averaged over the iterations and printed with 1024-based prefixes.
    return benchmark::Counter(value, benchmark::Counter::kAvgIterations, benchmark::Counter::OneK::kIs1024);
}

// The four own-income members each child is asked for by name; their order fixes what income[0] to
// income[3] mean in FillChild.
const char* const kIncomeMembers[] = {
    "m_pobjEST99EinnahmenDritterInnerhZeitraum",
    "m_pobjEST99EinnahmenDritterAusserhZeitraum",
    "m_pobjEST99EinnahmenABFBInnerhZeitraum",
    "m_pobjEST99EinnahmenABFBAusserhZeitraum",
};

// Takes day, month, year but PtDate wants year, month, day; the casts narrow the year to 16 bits
// and day and month to 8.
PtDate D(int d, int m, int y) { return PtDate(static_cast<int16_t>(y), static_cast<uint8_t>(m), static_cast<uint8_t>(d)); }

std::string TempPath(const char* what) {
    // The process id keeps concurrent runs apart, and what keeps the benchmarks of one run apart.
    return (std::filesystem::temp_directory_path() /
            ("quarvik99-bench-" + std::to_string(getpid()) + "-" + what + ".db"))
        .string();
}

void RemoveFile(const std::string& path) {
    std::error_code ec;
    // The error_code overloads make a missing file no error; the second call also removes the
    // rollback journal SQLite keeps beside a database.
    std::filesystem::remove(path, ec);
    std::filesystem::remove(path + "-journal", ec);
}

// --- A return with N children

EST99EinnahmenDritter* Income(EST99Kind& kind, const char* member) {
    SteuParamsGetSubObject request;
    request.m_MemberName = member;
    // With creation on, the child makes the member if it does not exist yet; FillChild treats a
    // null result as failure.
    request.m_bCreate = 1;
    kind.AnswerRequest(request);
    return static_cast<EST99EinnahmenDritter*>(request.m_pResult);
}

// Children in turn: a minor in childcare, a student away from home with own income, a child
// born in 1999, an adult in training whose allowance went to another person. Every child has
// its four own-income records.
bool FillChild(EST99Kind& kind, int i) {
    EST99EinnahmenDritter* income[4];
    // All four records are fetched before any field is set, so a failure returns before the child
    // is touched.
    for (int r = 0; r < 4; ++r)
        if (!(income[r] = Income(kind, kIncomeMembers[r]))) return false;
    // Numbers and names are 1-based; ChildrenMaps::Check expects the last child to be named "Kind
    // n".
    kind.m_LfdKinderNr = i + 1;
    kind.m_Vorname = PtString("Kind " + std::to_string(i + 1));
    kind.m_KindschaftsVerhStpfl = 1;
    // i % 4 picks the profile, so n = 6 gives profiles 0, 1, 2, 3, 0, 1.
    switch (i % 4) {
    case 0:
        kind.m_Geburtstag = D(10, 5, 1990);
        kind.m_KndBetDienstleistungenVon = kind.m_KndBetZumHaushaltVon = D(1, 1, 1999);
        kind.m_KndBetDienstleistungenBis = kind.m_KndBetZumHaushaltBis = D(31, 12, 1999);
        kind.m_KndBetAufwendungen = 3000;
        break;
    case 1:
        kind.m_Geburtstag = D(15, 5, 1979);
        kind.m_bBerufsausbildung = 1;
        kind.m_AufwandBAVon = kind.m_AuswaertigVon = D(1, 1, 1999);
        kind.m_AufwandBABis = kind.m_AuswaertigBis = D(31, 12, 1999);
        kind.m_AuswaertigAnschriftKind = "Bonn";
        // income[0] and income[2] follow the order of kIncomeMembers.
        income[0]->m_BruttoAL = 15000;
        income[2]->m_AndereEink = 5000;
        break;
    case 2:
        kind.m_Geburtstag = D(20, 3, 1999);
        kind.m_AusgezahltesKindergeld = 2500;
        break;
    default:
        kind.m_Geburtstag = D(2, 2, 1977);
        kind.m_bBerufsausbildung = 1;
        kind.m_KindFreibetragUebertragung = 1;
        kind.m_KindschWPersAdresse = "Vater, K\xF6ln";
        income[1]->m_VersorgungsBezuege = 1200;
        break;
    }
    return true;
}

EST99Kind* NewChild(EST99StErklAlternative& variant) {
    FormularDimensionMapBase* out = nullptr;
    // CreateNewElement returns 0 on success and fills out; the dynamic_cast yields null for an
    // element that is not an EST99Kind, which Fill treats as failure.
    if (variant.m_objSetEST99Kind.CreateNewElement(out, true, false) != 0) return nullptr;
    return dynamic_cast<EST99Kind*>(out);
}

bool Fill(EST99StErklAlternative& variant, int n) {
    // Both enums are set from the raw value 1.
    variant.m_BerechnungsArt = static_cast<EST_BERECHNUNGS_ART>(1);
    variant.m_VeranlagungsArt = static_cast<EST_VERANLAGUNGS_ART>(1);
    variant.m_StpflOrt = "M\xFCnchen";
    variant.m_AnlageKinder = 1;
    // The count is set before any child exists; on a failure Fill stops, and the children made so
    // far stay in the set.
    variant.m_AnlageKinderAnzahl = n;
    for (int i = 0; i < n; ++i) {
        EST99Kind* kind = NewChild(variant);
        if (!kind || !FillChild(*kind, i)) return false;
    }
    return true;
}

std::vector<EST99Kind*> Children(EST99StErklAlternative& variant) {
    std::vector<EST99Kind*> children;
    FormularDimensionMapBase* e = nullptr;
    // The first element is sought absolutely at 0, each further one one step on; the first nonzero
    // result ends the walk, so an empty set yields an empty vector.
    for (int r = variant.m_objSetEST99Kind.baseGet(e, 0, SeekAbsolute); r == 0;
         r = variant.m_objSetEST99Kind.baseGet(e, 1, SeekRelative))
        children.push_back(dynamic_cast<EST99Kind*>(e));
    return children;
}

// The root name a stored return is filed and found under; the dummy whole return uses the same
// name for its return form, in a file of its own.
constexpr const char* kRoot = "return";

// Makes a new file holding a stored return with n children. Empty on success.
std::string WriteReturn(const std::string& path, int n) {
    // Any old file goes first, so Create always starts from an empty database.
    RemoveFile(path);
    PtBase db;
    if (db.Create(path) != PtOk) return db.LastError();
    {
        EST99StErklAlternative variant(&db);
        if (!Fill(variant, n)) return "a child could not be made";
        // Store writes the map into db; SetRoot names its record so a reopen can find it under
        // kRoot.
        if (variant.Store(1, 0) != 0) return "the store failed";
        db.SetRoot(kRoot, variant.GetObject());
        if (db.Commit() != PtOk) return db.LastError();
        db.Close();
    }
    // An empty string means success; any other text is the reason for failure.
    return {};
}

// --- Round trip

// The steps of the round trip, in order; each records its seconds.
enum Step { StepFill, StepStore, StepCommit, StepOpen, StepLoad, StepTeardown, StepCount };
// Counter names, indexed by Step, so they must follow the enum's order.
const char* const kStepNames[StepCount] = {"fill", "store", "commit", "open", "load", "teardown"};
// Longer names for the slowest-step line of PrintSummary, also indexed by Step.
const char* const kStepText[StepCount] = {
    "construct and fill (with Create)", "Store(1, 0)", "Commit and Close", "Open", "construct on the root and LoadAll",
    "destroying maps and databases"};

struct RoundTripResult {
    // Steps not reached before an error stay at 0.
    double seconds[StepCount] = {};
    size_t records = 0;  // records the reopened file holds
    std::string error;
};

// One return through a file and back, step by step. The maps come from make(); they make,
// store, load and check one return (Create, Store, Load, Check) and go before their
// database in each half.
template <class MakeMaps>
RoundTripResult TimedRoundTrip(const std::string& path, MakeMaps make) {
    RoundTripResult r;
    RemoveFile(path);
    // One clock mark runs through both halves: each Since charges the time since the previous mark
    // to the step named, so the steps add up to the whole run.
    Clock::time_point t = Clock::now();
    {
        auto db = std::make_unique<PtBase>();
        // The comma expression stores the error and then returns r.
        if (db->Create(path) != PtOk) return r.error = db->LastError(), r;
        auto maps = make();
        // Create and Load set the error text themselves; Store only reports success or failure.
        if (!maps->Create(*db, r.error)) return r;
        r.seconds[StepFill] = Since(t);
        if (!maps->Store(*db)) return r.error = "the store failed", r;
        r.seconds[StepStore] = Since(t);
        if (db->Commit() != PtOk) return r.error = db->LastError(), r;
        db->Close();
        r.seconds[StepCommit] = Since(t);
        // The maps go first, so they never outlive the database their records live in.
        maps.reset();
        db.reset();
        // Teardown of the write half; the read half's teardown is added below.
        r.seconds[StepTeardown] = Since(t);
    }
    {
        auto db = std::make_unique<PtBase>();
        if (db->Open(path) != PtOk) return r.error = db->LastError(), r;
        r.seconds[StepOpen] = Since(t);
        // make() runs after the open mark, so building the maps counts toward load, as in the
        // write half it counts toward fill.
        auto maps = make();
        if (!maps->Load(*db, r.error)) return r;
        r.seconds[StepLoad] = Since(t);
        // Not timed: the return came back.
        if (!maps->Check(r.error)) return r;
        // Counted after the load and before teardown, with the whole return mapped.
        r.records = db->ObjectCount();
        // The mark is moved after Check, so checking falls into no step.
        t = Clock::now();
        maps.reset();
        db->Close();
        db.reset();
        r.seconds[StepTeardown] += Since(t);
    }
    return r;
}

// A return with n children, kept under one root.
struct ChildrenMaps {
    // Number of children Create makes and Check expects.
    int n = 0;
    std::unique_ptr<EST99StErklAlternative> variant;

    bool Create(PtBase& db, std::string& error) {
        variant = std::make_unique<EST99StErklAlternative>(&db);
        if (!Fill(*variant, n)) return error = "a child could not be made", false;
        return true;
    }
    bool Store(PtBase& db) {
        if (variant->Store(1, 0) != 0) return false;
        db.SetRoot(kRoot, variant->GetObject());
        return true;
    }
    bool Load(PtBase& db, std::string& error) {
        // Null when the root is missing or its record is of another class.
        auto* record = dynamic_cast<StSteuerErklaerungsAlternative*>(db.GetRoot(kRoot));
        if (!record) return error = "the return is not found", false;
        variant = std::make_unique<EST99StErklAlternative>(record);
        // Only the children set is loaded; that is what Check reads.
        variant->m_objSetEST99Kind.LoadAllObjects();
        return true;
    }
    // The last child came back with its values.
    bool Check(std::string& error) {
        FormularDimensionMapBase* last = nullptr;
        // The count must be n, and the element at n - 1 must carry the name FillChild gave child i
        // = n - 1.
        if (variant->m_objSetEST99Kind.GetNum() != n ||
            variant->m_objSetEST99Kind.baseGet(last, n - 1, SeekAbsolute) != 0 ||
            static_cast<EST99Kind*>(last)->m_Vorname != PtString("Kind " + std::to_string(n)))
            return error = "children are missing after reopening", false;
        return true;
    }
};

RoundTripResult RoundTrip(const std::string& path, int n) {
    // Each call of the lambda makes fresh maps, so the write half and the read half share no map.
    return TimedRoundTrip(path, [n] {
        auto maps = std::make_unique<ChildrenMaps>();
        maps->n = n;
        return maps;
    });
}

struct SummaryRow {
    // The sum of the per-iteration means of all steps.
    double roundTrip = 0;  // seconds per iteration
    double steps[StepCount] = {};
    // plain is plainWrite plus plainRead, per iteration.
    double plain = 0, plainWrite = 0, plainRead = 0;
    // Rows the plain baseline writes for this N.
    long long values = 0;
};
// One row per N, filled by BM_RoundTrip and BM_PlainSqlite in different fields; the ordered map
// lets PrintSummary go from small N to large.
std::map<int, SummaryRow> g_Summary;

long long ValueRows(const std::string& path) {
    sqlite3* db = nullptr;
    // Stays at -1 when the open, the prepare or the step fails.
    long long count = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM value", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            count = sqlite3_column_int64(s, 0);
        // SQLite treats finalizing a null statement and closing a null handle as no-ops, so this
        // cleanup runs on every path.
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return count;
}

void BM_RoundTrip(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string path = TempPath("roundtrip");
    double steps[StepCount] = {};
    // Each iteration is a whole round trip on the same path, which TimedRoundTrip clears first.
    for (auto _ : state) {
        RoundTripResult r = RoundTrip(path, n);
        if (!r.error.empty()) {
            state.SkipWithError(r.error.c_str());
            break;
        }
        for (int s = 0; s < StepCount; ++s) steps[s] += r.seconds[s];
    }
    // The file left by the last iteration is counted before it goes.
    const long long values = ValueRows(path);
    RemoveFile(path);
    if (state.error_occurred()) return;

    state.counters["per_child"] = PerChild(n);
    for (int s = 0; s < StepCount; ++s) state.counters[kStepNames[s]] = SecondsPerChild(steps[s], n);
    state.counters["file_rows"] = static_cast<double>(values);  // value rows the file holds
    state.SetComplexityN(n);

    // The summary keeps the fastest run (of repetitions too): the least disturbed one.
    SummaryRow& row = g_Summary[n];
    const double iterations = static_cast<double>(state.iterations());
    double total = 0;
    // Mean seconds per iteration of each step, summed.
    for (int s = 0; s < StepCount; ++s) total += steps[s] / iterations;
    // The first run always lands, as roundTrip starts at 0; later runs replace it only when
    // faster. Example: repetitions of 12 ms and then 10 ms leave 10 ms.
    if (row.roundTrip > 0 && row.roundTrip <= total) return;
    row.roundTrip = total;
    for (int s = 0; s < StepCount; ++s) row.steps[s] = steps[s] / iterations;
}

// --- The same values through plain SQLite

struct Value {
    // record, kind and index form the primary key of the plain table.
    int64_t record = 0, kind = 0, index = 0;
    // How the value column is bound.
    int type = SQLITE_NULL;  // SQLITE_INTEGER, SQLITE_BLOB or SQLITE_NULL
    int64_t num = 0;
    std::string bytes;
};

// Every member value of a return as its maps store it: one row per (record, kind, index),
// zeros and empty texts included, so that the baseline writes all the values the return
// holds, whatever the object database leaves out of its file.
std::vector<Value> ValuesOfRecords(const PtBase& db, std::initializer_list<uint16_t> classes) {
    std::vector<Value> values;
    std::vector<PtObject*> records;
    for (uint16_t cls : classes)
        for (PtObject* o : db.FindByClass(cls)) records.push_back(o);
    for (PtObject* o : records) {
        // One Value per entry of m_Values, in the order the classes were given and the records
        // found.
        for (const auto& [key, value] : o->m_Values) {
            Value v;
            v.record = o->GetId();
            v.kind = key.kind;
            v.index = key.index;
            if (auto* d = std::get_if<double>(&value)) {
                v.type = SQLITE_INTEGER;
                // A double travels as its bit pattern in an integer, so it comes back exactly.
                v.num = std::bit_cast<int64_t>(*d);
            } else if (auto* t = std::get_if<PtString>(&value)) {
                v.type = SQLITE_BLOB;
                v.bytes = t->Str();
            } else if (auto* date = std::get_if<PtDate>(&value)) {
                v.type = SQLITE_INTEGER;
                // A date packs as year << 16 | month << 8 | day; 20 March 1999 gives 1999 × 65536
                // + 3 × 256 + 20 = 131007252.
                v.num = (int64_t(date->year) << 16) | (date->month << 8) | date->day;
            } else if (auto* i = std::get_if<int32_t>(&value)) {
                v.type = SQLITE_INTEGER;
                v.num = *i;
            } else if (auto* l = std::get_if<int64_t>(&value)) {
                v.type = SQLITE_INTEGER;
                v.num = *l;
            }
            // An alternative none of the branches matches still gives a row, with a NULL value.
            values.push_back(std::move(v));
        }
    }
    return values;
}

std::vector<Value> ValuesOfReturn(int n, std::string& error) {
    // The database is never created or opened.
    PtBase db;  // in memory: only the values are wanted
    {
        EST99StErklAlternative variant(&db);
        if (!Fill(variant, n) || variant.Store(1, 0) != 0) {
            error = "the return could not be made";
            return {};
        }
        // Runs while the variant still exists, before its destructor.
        PtGetPendingList().Take(&db);
    }
    // The same two record classes a child return stores; BM_WholeReturnPlain asks for five.
    return ValuesOfRecords(db, {ClassIdSteuerErklaerungsAlternative, ClassIdFormularDimension});
}

// Any of the three codes counts as success; after the read loop the last step yields SQLITE_DONE.
bool Ok(int rc) { return rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW; }

// One keyed table, written in one transaction with a prepared insert, then read back whole.
// The connection settings are those of the object database: exclusive lock, full sync.
bool PlainWriteAndRead(const std::string& path, const std::vector<Value>& values, std::vector<Value>& back,
                       double& writeSeconds, double& readSeconds) {
    RemoveFile(path);
    Clock::time_point t = Clock::now();
    sqlite3* db = nullptr;
    // Each step runs only while ok holds; after a failure the rest are skipped, but finalize and
    // close still run.
    bool ok = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = FULL; BEGIN; "
                                "CREATE TABLE field(record INTEGER NOT NULL, kind INTEGER NOT NULL, "
                                "idx INTEGER NOT NULL, value, PRIMARY KEY(record, kind, idx)) WITHOUT ROWID",
                            nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* put = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO field(record, kind, idx, value) VALUES(?, ?, ?, ?)", -1, &put,
                                  nullptr) == SQLITE_OK;
    for (size_t i = 0; ok && i < values.size(); ++i) {
        const Value& v = values[i];
        // The reset lets the statement run again; each bind replaces the previous row's value.
        sqlite3_reset(put);
        sqlite3_bind_int64(put, 1, v.record);
        sqlite3_bind_int64(put, 2, v.kind);
        sqlite3_bind_int64(put, 3, v.index);
        if (v.type == SQLITE_BLOB)
            sqlite3_bind_blob64(put, 4, v.bytes.data(), v.bytes.size(), SQLITE_TRANSIENT);
        else if (v.type == SQLITE_INTEGER)
            sqlite3_bind_int64(put, 4, v.num);
        else
            sqlite3_bind_null(put, 4);
        // A second row with the same record, kind and index breaks the primary key, so the step
        // fails and ok turns false.
        ok = sqlite3_step(put) == SQLITE_DONE;
    }
    sqlite3_finalize(put);
    // Commits only when every insert succeeded; closing with the transaction still open rolls it
    // back.
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    // close comes first, so it runs even when ok is already false.
    ok = sqlite3_close(db) == SQLITE_OK && ok;
    // Write time covers open, table creation, inserts, commit and close; both times add to what
    // the caller passed in.
    writeSeconds += Since(t);

    back.clear();
    // The handle was closed above; clearing it keeps the final close from touching it when the
    // open is skipped.
    db = nullptr;
    sqlite3_stmt* get = nullptr;
    // A fresh read-only connection, so the read pays for opening the file as well.
    ok = ok && sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_prepare_v2(db, "SELECT record, kind, idx, value FROM field", -1, &get, nullptr) == SQLITE_OK;
    int rc = SQLITE_ROW;
    while (ok && (rc = sqlite3_step(get)) == SQLITE_ROW) {
        Value v;
        v.record = sqlite3_column_int64(get, 0);
        v.kind = sqlite3_column_int64(get, 1);
        v.index = sqlite3_column_int64(get, 2);
        v.type = sqlite3_column_type(get, 3);
        if (v.type == SQLITE_BLOB)
            v.bytes.assign(static_cast<const char*>(sqlite3_column_blob(get, 3)),
                           static_cast<size_t>(sqlite3_column_bytes(get, 3)));
        else
            v.num = sqlite3_column_int64(get, 3);
        back.push_back(std::move(v));
    }
    ok = ok && Ok(rc);
    sqlite3_finalize(get);
    sqlite3_close(db);
    readSeconds += Since(t);
    // Success needs as many rows back as were written; the values themselves are not compared.
    return ok && back.size() == values.size();
}

// The benchmark's iterations of PlainWriteAndRead on a file at path, which goes afterwards;
// false when one failed.
bool TimePlain(benchmark::State& state, const std::string& path, const std::vector<Value>& values, double& write,
               double& read) {
    std::vector<Value> back;
    // back is reserved once and cleared by each call, so its growth is paid only up front.
    back.reserve(values.size());
    for (auto _ : state) {
        if (!PlainWriteAndRead(path, values, back, write, read)) {
            state.SkipWithError("plain SQLite failed");
            break;
        }
        // Keeps the read-back from being optimized away.
        benchmark::DoNotOptimize(back.data());
    }
    RemoveFile(path);
    return !state.error_occurred();
}

void BM_PlainSqlite(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::string error;
    // The values are made once, before the timed loop; only writing and reading them is measured.
    const std::vector<Value> values = ValuesOfReturn(n, error);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    double write = 0, read = 0;
    if (!TimePlain(state, TempPath("plain"), values, write, read)) return;
    state.counters["per_child"] = PerChild(n);
    state.counters["write"] = SecondsPerChild(write, n);
    state.counters["read"] = SecondsPerChild(read, n);
    state.counters["values"] = static_cast<double>(values.size());
    SummaryRow& row = g_Summary[n];
    row.values = static_cast<long long>(values.size());
    const double iterations = static_cast<double>(state.iterations());
    // Keeps the fastest plain run per N, as BM_RoundTrip does for the round trip.
    if (row.plain > 0 && row.plain <= (write + read) / iterations) return;
    row.plainWrite = write / iterations;
    row.plainRead = read / iterations;
    row.plain = row.plainWrite + row.plainRead;
}

// --- Memory of a mapped child

// Opens a stored return and maps all of it; reports the heap that Open and the maps take
// (operator new, counted above: peak and what stays), the malloc arena as a whole (which
// includes SQLite's page cache) and SQLite's own high-water mark.
void BM_MappedMemory(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string path = TempPath("memory");
    if (std::string error = WriteReturn(path, n); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    double peak = 0, kept = 0, arena = 0, sqlitePeak = 0, objects = 0;
    for (auto _ : state) {
        // The empty database is built before the baseline, so its own allocation is left out of
        // the figures.
        auto db = std::make_unique<PtBase>();
        const long long before = g_HeapNow.load();
        // The peak restarts from the current total, so it measures this open alone.
        g_HeapPeak.store(before);
        const struct mallinfo2 m0 = mallinfo2();
        // An argument of 1 resets SQLite's high-water mark to the memory in use now.
        sqlite3_memory_highwater(1);
        const long long sqliteBefore = sqlite3_memory_used();

        if (db->Open(path) != PtOk) {
            state.SkipWithError(db->LastError().c_str());
            break;
        }
        auto variant =
            std::make_unique<EST99StErklAlternative>(dynamic_cast<StSteuerErklaerungsAlternative*>(db->GetRoot(kRoot)));
        variant->m_objSetEST99Kind.LoadAllObjects();

        // Read after the load and before teardown, so kept is what a mapped return holds and peak
        // is the most it needed on the way.
        peak += static_cast<double>(g_HeapPeak.load() - before);
        kept += static_cast<double>(g_HeapNow.load() - before);
        const struct mallinfo2 m1 = mallinfo2();
        // uordblks is the arena's bytes in use and hblkhd the bytes in separately mapped blocks;
        // their change over the open and load is the arena figure.
        arena += (static_cast<double>(m1.uordblks) + static_cast<double>(m1.hblkhd)) -
                 (static_cast<double>(m0.uordblks) + static_cast<double>(m0.hblkhd));
        // Read with 0, the mark is the peak since the reset; less the usage before it, the growth.
        sqlitePeak += static_cast<double>(sqlite3_memory_highwater(0) - sqliteBefore);
        objects += static_cast<double>(db->ObjectCount());
        if (variant->m_objSetEST99Kind.GetNum() != n) {
            state.SkipWithError("children are missing after reopening");
            break;
        }
        variant.reset();
        db.reset();
    }
    RemoveFile(path);
    if (state.error_occurred()) return;
    // Divided by n here and by the iteration count in Bytes; sqlite_peak alone stays for the whole
    // return.
    state.counters["heap_peak_per_child"] = Bytes(peak / n);
    state.counters["heap_kept_per_child"] = Bytes(kept / n);
    state.counters["malloc_per_child"] = Bytes(arena / n);
    state.counters["sqlite_peak"] = Bytes(sqlitePeak);
    state.counters["records_per_child"] = benchmark::Counter(objects / n, benchmark::Counter::kAvgIterations);
}

// --- Child calculations

enum Calc { CalcEinnahmen, CalcKfb, CalcKindergeld, CalcAbfb, CalcBetreuung };

// A stored return with N children, mapped again, with the whole chain run once so that
// every step finds what the one before left.
void BM_ChildCalc(benchmark::State& state, Calc calc) {
    const int n = static_cast<int>(state.range(0));
    // The database is never created or opened.
    PtBase db;
    EST99Stamm stamm(&db);
    StSteuerErklaerungsAlternative* record = nullptr;
    {
        // The variant fills and stores the return and is then destroyed; only its record stays,
        // for a fresh map below, as after a reopen.
        EST99StErklAlternative variant(&db);
        if (!Fill(variant, n) || variant.Store(1, 0) != 0) {
            state.SkipWithError("the return could not be made");
            return;
        }
        record = variant.GetObject();
    }
    EST99StErklAlternative variant(record);
    const std::vector<EST99Kind*> children = Children(variant);
    if (static_cast<int>(children.size()) != n) {
        state.SkipWithError("children are missing");
        return;
    }
    const EST_BERECHNUNGS_ART art = variant.m_BerechnungsArt;
    const EST_VERANLAGUNGS_ART va = variant.m_VeranlagungsArt;
    // The chain runs once in this order before timing, so each measured calculation finds the
    // values the ones before it leave.
    for (EST99Kind* k : children) k->CalcEinnahmenDritter(0);
    variant.BerechneKFB(&stamm, 0);
    for (EST99Kind* k : children) {
        k->CalculateABFB();
        k->CalculateKinderbetreuungskosten(1);
    }

    double sum = 0;
    // Each iteration runs only the chosen calculation, over all children where it is per child.
    for (auto _ : state) {
        switch (calc) {
        case CalcEinnahmen:
            for (EST99Kind* k : children) k->CalcEinnahmenDritter(0);
            break;
        case CalcKfb: variant.BerechneKFB(&stamm, 0); break;
        case CalcKindergeld: {
            // Counters and the running total start fresh each iteration, so every iteration counts
            // the children from the first.
            unsigned short counters[12] = {};
            double firstTwo = 0;
            // sum collects the results, so the calls cannot be dropped as unused.
            for (EST99Kind* k : children) sum += k->GetKindergeld(counters, firstTwo, nullptr, art, va);
            break;
        }
        case CalcAbfb:
            for (EST99Kind* k : children) k->CalculateABFB();
            break;
        case CalcBetreuung:
            for (EST99Kind* k : children) k->CalculateKinderbetreuungskosten(1);
            break;
        }
        // Forces pending writes to memory, so the calculations' stores are not dropped.
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(sum);
    state.counters["per_child"] = PerChild(n);
    state.SetComplexityN(n);
}

// --- A whole return: the example host's, and one with every form's dummy tree

enum WholeKind { WholeExample, WholeDummy, WholeKindCount };
// Indexed by WholeKind; used in file names and the summary.
const char* const kWholeNames[WholeKindCount] = {"example", "dummy"};

// A form of the dummy return: its root name, a new map on a database, a map on its record.
struct DummyForm {
    const char* root;
    // make builds a new map on a database; map maps an existing record and gives null when the
    // record is null or of another class.
    std::unique_ptr<MapBase> (*make)(PtBase*);
    std::unique_ptr<MapBase> (*map)(PtObject*);
};

template <class Map>
std::unique_ptr<MapBase> MakeOn(PtBase* db) {
    return std::make_unique<Map>(db);
}

template <class Map, class Record>
std::unique_ptr<MapBase> MapOn(PtObject* record) {
    // A null record and a record of another class both yield null.
    auto* r = dynamic_cast<Record*>(record);
    return r ? std::make_unique<Map>(r) : nullptr;
}

template <class Map>
constexpr DummyForm Form(const char* root) {
    // The forms' records are all mapped as StFormular.
    return {root, MakeOn<Map>, MapOn<Map, StFormular>};
}

// Store pairs forms[i] with kDummyForms[i].root by position, and Load fills forms in this same
// order.
const DummyForm kDummyForms[] = {
    {"stamm", MakeOn<EST99Stamm>, MapOn<EST99Stamm, StProjektVj>},
    {"return", MakeOn<EST99StErklAlternative>, MapOn<EST99StErklAlternative, StSteuerErklaerungsAlternative>},
    Form<EST991A>("est1a"),       Form<EST99N>("anlage-n"),     Form<EST99NGre>("anlage-n-gre"),
    Form<EST99V>("anlage-v"),     Form<EST99VA>("anlage-va"),   Form<EST99FW>("anlage-fw"),
    Form<EST99GSE>("anlage-gse"), Form<EST99AUS>("anlage-aus"), Form<EST99E>("anlage-e"),
    Form<EST99KSO>("anlage-kso"), Form<EST99U>("anlage-u"),     Form<EST99St>("anlage-st"),
    Form<EST99L>("anlage-l"),     Form<EST99W>("anlage-w"),     Form<EST99K>("anlage-k"),
};

// The maps of one whole return of either kind.
struct WholeMaps {
    // Only one of example and forms is used, chosen by kind.
    WholeKind kind = WholeExample;
    whole_return::Return example;
    std::vector<std::unique_ptr<MapBase>> forms;

    bool Create(PtBase& db, std::string& error) {
        if (kind == WholeExample) {
            if (!example.Create(db, error)) return false;
            // The example is calculated before its store, so the file also holds its results.
            example.Calculate();
            return true;
        }
        for (const DummyForm& f : kDummyForms) {
            forms.push_back(f.make(&db));
            // A nonzero result from CreateDummyObject fails the round trip, naming the root.
            if (forms.back()->CreateDummyObject() != 0) return error = std::string("no dummy ") + f.root, false;
        }
        return true;
    }

    bool Store(PtBase& db) {
        if (kind == WholeExample) {
            if (example.Store() != 0) return false;
            example.NameRoots(db);
            return true;
        }
        for (size_t i = 0; i < forms.size(); ++i) {
            // Relies on forms being in kDummyForms' order, as Create builds them.
            if (forms[i]->Store(1, 0) != 0) return false;
            db.SetRoot(kDummyForms[i].root, forms[i]->GetObject());
        }
        return true;
    }

    bool Load(PtBase& db, std::string& error) {
        if (kind == WholeExample) {
            if (!example.Map(db, error)) return false;
            example.LoadAll();
            return true;
        }
        for (const DummyForm& f : kDummyForms) {
            // Appends: each WholeMaps comes new from make(), so forms starts empty in every half.
            forms.push_back(f.map(db.GetRoot(f.root)));
            if (!forms.back()) return error = std::string("no record under ") + f.root, false;
        }
        for (auto& form : forms) form->LoadAll();
        return true;
    }

    // The example's building came back with its three years.
    bool Check(std::string& error) {
        // The dummy return has nothing to check.
        if (kind == WholeDummy) return true;
        for (auto* line : whole_return::Elements<EST99VWerbungskosten>(example.v->m_objSetEST99VWerbungskosten))
            for (auto* asset : whole_return::Elements<EST99Wirtschaftsgut>(line->m_objSetEST99Wirtschaftsgut))
                if (asset->m_objSetEST99WertEntwicklung.GetNum() == 3) return true;
        return error = "the building is missing after reopening", false;
    }
};

std::unique_ptr<WholeMaps> MakeWholeMaps(WholeKind kind) {
    auto maps = std::make_unique<WholeMaps>();
    maps->kind = kind;
    return maps;
}

struct WholeSummaryRow {
    double steps[StepCount] = {};  // seconds per iteration, fastest run
    double roundTrip = 0;
    double plainWrite = 0, plainRead = 0;
    size_t records = 0, values = 0;
};
WholeSummaryRow g_WholeSummary[WholeKindCount];

void BM_WholeReturnRoundTrip(benchmark::State& state, WholeKind kind) {
    const std::string path = TempPath(kWholeNames[kind]);
    double steps[StepCount] = {};
    size_t records = 0;
    for (auto _ : state) {
        // Each iteration maps and clears its own file at the same path.
        RoundTripResult r = TimedRoundTrip(path, [kind] { return MakeWholeMaps(kind); });
        if (!r.error.empty()) {
            state.SkipWithError(r.error.c_str());
            break;
        }
        for (int s = 0; s < StepCount; ++s) steps[s] += r.seconds[s];
        // From the last iteration; the count depends on the return, not on the iteration.
        records = r.records;
    }
    const long long rows = ValueRows(path);
    RemoveFile(path);
    if (state.error_occurred()) return;
    const double iterations = static_cast<double>(state.iterations());
    for (int s = 0; s < StepCount; ++s)
        state.counters[kStepNames[s]] = benchmark::Counter(steps[s], benchmark::Counter::kAvgIterations);
    state.counters["open_and_load"] =
        benchmark::Counter(steps[StepOpen] + steps[StepLoad], benchmark::Counter::kAvgIterations);
    state.counters["records"] = static_cast<double>(records);
    state.counters["file_rows"] = static_cast<double>(rows);
    // Records times iterations over the elapsed time, inverted: seconds per record.
    state.counters["per_record"] = benchmark::Counter(static_cast<double>(records),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);

    WholeSummaryRow& row = g_WholeSummary[kind];
    double total = 0;
    for (int s = 0; s < StepCount; ++s) total += steps[s] / iterations;
    // Set on every run, even when a faster one is kept.
    row.records = records;
    if (row.roundTrip > 0 && row.roundTrip <= total) return;
    row.roundTrip = total;
    for (int s = 0; s < StepCount; ++s) row.steps[s] = steps[s] / iterations;
}

// The same values through plain SQLite: every member value of the records after the store.
void BM_WholeReturnPlain(benchmark::State& state, WholeKind kind) {
    std::vector<Value> values;
    {
        PtBase db;  // in memory: only the values are wanted
        std::string error;
        {
            std::unique_ptr<WholeMaps> maps = MakeWholeMaps(kind);
            if (!maps->Create(db, error) || !maps->Store(db)) {
                // Store reports no text, so its failure gets a fixed message.
                state.SkipWithError(error.empty() ? "the store failed" : error.c_str());
                return;
            }
            PtGetPendingList().Take(&db);
        }
        // The record classes a whole return's maps store, five here against two for a child
        // return.
        values = ValuesOfRecords(db, {ClassIdSteuerErklaerungsAlternative, ClassIdProjektVj, ClassIdFormularDimension,
                                      ClassIdVerweis1129, ClassIdVerweis1130});
    }
    double write = 0, read = 0;
    if (!TimePlain(state, TempPath((std::string(kWholeNames[kind]) + "-plain").c_str()), values, write, read))
        return;
    state.counters["write"] = benchmark::Counter(write, benchmark::Counter::kAvgIterations);
    state.counters["read"] = benchmark::Counter(read, benchmark::Counter::kAvgIterations);
    state.counters["values"] = static_cast<double>(values.size());
    WholeSummaryRow& row = g_WholeSummary[kind];
    const double iterations = static_cast<double>(state.iterations());
    row.values = values.size();
    // The first run always lands; later ones only when their plain total is faster.
    if (row.plainWrite + row.plainRead > 0 && row.plainWrite + row.plainRead <= (write + read) / iterations) return;
    row.plainWrite = write / iterations;
    row.plainRead = read / iterations;
}

// Wall-clock time, so waiting for the file counts as well as CPU time.
BENCHMARK_CAPTURE(BM_WholeReturnRoundTrip, example, WholeExample)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WholeReturnRoundTrip, dummy, WholeDummy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WholeReturnPlain, example, WholeExample)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WholeReturnPlain, dummy, WholeDummy)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a user waits for when a return opens, the round trip and the cost per record,
// against plain SQLite.
void PrintWholeReturnSummary(std::ostream& out) {
    bool header = false;
    out << std::fixed;
    for (int kind = 0; kind < WholeKindCount; ++kind) {
        const WholeSummaryRow& row = g_WholeSummary[kind];
        // Kinds without a round trip or without records are skipped, which also keeps the
        // per-record division from meeting zero.
        if (row.roundTrip <= 0 || row.records == 0) continue;
        if (!header) {
            out << "\nWhole return (fastest runs)\n"
                << "return    records  values  open+load  per record  round trip  per record  plain SQLite  ratio\n";
            header = true;
        }
        const double plain = row.plainWrite + row.plainRead;
        // Open plus load is the wait when a return opens. Example: 40 ms over 2000 records prints
        // 20.0 us per record.
        const double openLoad = row.steps[StepOpen] + row.steps[StepLoad];
        out << std::left << std::setw(8) << kWholeNames[kind] << std::right << std::setw(9) << row.records
            << std::setw(8) << row.values << std::setprecision(2) << std::setw(8) << openLoad * 1e3 << " ms"
            << std::setprecision(1) << std::setw(9) << openLoad / double(row.records) * 1e6 << " us"
            << std::setprecision(2) << std::setw(9) << row.roundTrip * 1e3 << " ms" << std::setprecision(1)
            << std::setw(9) << row.roundTrip / double(row.records) * 1e6 << " us";
        if (plain > 0)
            out << std::setprecision(2) << std::setw(11) << plain * 1e3 << " ms" << std::setw(7)
                << row.roundTrip / plain;
        out << "\n";
    }
    for (int kind = 0; kind < WholeKindCount; ++kind) {
        const WholeSummaryRow& row = g_WholeSummary[kind];
        if (row.roundTrip <= 0) continue;
        out << "Steps of the " << kWholeNames[kind] << " return:" << std::setprecision(2);
        for (int s = 0; s < StepCount; ++s)
            out << (s ? ", " : " ") << kStepNames[s] << " " << row.steps[s] * 1e3 << " ms";
        out << "\n";
    }
}

void Sizes(benchmark::internal::Benchmark* b) {
    // Each benchmark that applies this runs at 1, 10, 100 and 1000 children.
    for (int n : {1, 10, 100, 1000}) b->Arg(n);
}

// Complexity fits the time against the N each run sets with SetComplexityN.
BENCHMARK(BM_RoundTrip)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity();
BENCHMARK(BM_PlainSqlite)->Apply(Sizes)->Unit(benchmark::kMillisecond)->UseRealTime();
// Three fixed iterations; each one opens and maps the whole file again.
BENCHMARK(BM_MappedMemory)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_ChildCalc, CalcEinnahmenDritter, CalcEinnahmen)->Apply(Sizes)->Complexity();
BENCHMARK_CAPTURE(BM_ChildCalc, BerechneKFB, CalcKfb)->Apply(Sizes)->Complexity();
BENCHMARK_CAPTURE(BM_ChildCalc, GetKindergeld, CalcKindergeld)->Apply(Sizes)->Complexity();
BENCHMARK_CAPTURE(BM_ChildCalc, CalculateABFB, CalcAbfb)->Apply(Sizes)->Complexity();
BENCHMARK_CAPTURE(BM_ChildCalc, CalculateKinderbetreuungskosten, CalcBetreuung)->Apply(Sizes)->Complexity();

// The round trip against plain SQLite per N, the time per child as N grows, and the step
// that takes longest.
void PrintSummary(std::ostream& out) {
    bool header = false;
    const SummaryRow* largest = nullptr;
    const SummaryRow* previous = nullptr;
    int previousN = 0, largestN = 0;
    out << std::fixed;
    for (const auto& [n, row] : g_Summary) {
        // Rows that have only plain figures are skipped.
        if (row.roundTrip <= 0) continue;
        if (!header) {
            out << "\nRound trip against plain SQLite (the same values, one transaction each way; fastest runs)\n"
                << "children    values  round trip  plain SQLite  ratio  per child  growth\n";
            header = true;
        }
        out << std::setw(8) << n << std::setw(10) << row.values << std::setw(9) << std::setprecision(2)
            << row.roundTrip * 1e3 << " ms";
        if (row.plain > 0)
            out << std::setw(11) << row.plain * 1e3 << " ms" << std::setw(7) << row.roundTrip / row.plain;
        else
            out << std::setw(14) << "-" << std::setw(7) << "-";
        // The round trip per child, in microseconds.
        out << std::setw(8) << std::setprecision(1) << row.roundTrip / n * 1e6 << " us";
        // Time per child against the N before, per child: about 1 when the growth is linear.
        if (previous)
            out << std::setw(8) << std::setprecision(2) << (row.roundTrip / n) / (previous->roundTrip / previousN);
        out << "\n";
        previous = &row;
        previousN = n;
        // The map runs by ascending N, so the last printed row is the largest N.
        largest = &row;
        largestN = n;
    }
    if (!largest) return;
    int slowest = 0;
    for (int s = 1; s < StepCount; ++s)
        if (largest->steps[s] > largest->steps[slowest]) slowest = s;
    out << "Steps at " << largestN << " children, per child:" << std::setprecision(1);
    for (int s = 0; s < StepCount; ++s)
        out << (s ? ", " : " ") << kStepNames[s] << " " << largest->steps[s] / largestN * 1e6 << " us";
    if (largest->plain > 0)
        out << "\nPlain SQLite at " << largestN << " children, per child: write "
            << largest->plainWrite / largestN * 1e6 << " us, read " << largest->plainRead / largestN * 1e6 << " us";
    out << "\nSlowest step: " << kStepText[slowest] << " (" << std::setprecision(0)
        << 100 * largest->steps[slowest] / largest->roundTrip << "% of the round trip)\n";
}

}  // namespace

int main(int argc, char** argv) {
    // The summary keeps machine-readable output on stdout clean.
    bool console = true;
    // The format is read before Initialize, which takes the flags it knows out of argv.
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--benchmark_format=", 19) == 0 && std::strcmp(argv[i] + 19, "console") != 0)
            console = false;
    benchmark::Initialize(&argc, argv);
    // Leftover arguments are reported and end the program with status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The database layer is set up before any benchmark and shut down only after both summaries.
    InitDBDLL();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // With a non-console format the summaries go to stderr, leaving stdout to the chosen format.
    PrintSummary(console ? std::cout : std::cerr);
    PrintWholeReturnSummary(console ? std::cout : std::cerr);
    DeInitDBDLL();
    return 0;
}
