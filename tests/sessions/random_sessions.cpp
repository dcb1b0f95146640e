// Random host sessions on one database file, each checked against a plain model of what the
// file must hold after every commit.
//
//     random_sessions [--trace] [first-seed [count]]
//
// Without seeds it runs the fixed seeds that CI runs. A session is a random sequence of what a
// host does: forms, children, own-income records and childcare lines through their maps, with
// stores deep or flat in any order; records, links, owners and roots through PtObject; commits,
// rollbacks and reopening read-write or read-only. After every reopen the loaded database must
// be exactly what the model says, and the maps must show what was stored and committed.
// A failing seed is printed with its step and the command that runs it again (--trace prints
// every step).
#include "examples/whole_return.h"
#include "platform/tempfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using whole_return::Elements;
using whole_return::SubObject;

// --- What a record holds, as the file shows it

enum Role : int { RoleSub = 1, RoleSetEntry = 2, RoleReference = 3, RoleElement = 4 };

struct Link {
    int role;
    long slot;  // set or reference entry number; 0 for lists
    int64_t target;
};

struct Row {
    uint16_t cls = 0, version = 0, status = 0;
    uint32_t exclusion = 0;
    int32_t dimension = 0;
    std::map<PtValueKey, PtValue> values;  // only those that read as something
    std::map<PtValueKey, uint32_t> flags;
    std::vector<Link> links;  // sub-records, set entries, reference entries, elements, in order
    int64_t owner = 0;
};

// A value that reads the same as none (zero, empty) takes no room in the file.
bool ReadsAsNothing(const PtValue& v) {
    if (std::holds_alternative<std::monostate>(v)) return true;
    if (auto* d = std::get_if<double>(&v)) return std::bit_cast<uint64_t>(*d) == 0;  // -0.0 and NaN count
    if (auto* t = std::get_if<PtString>(&v)) return t->IsEmpty();
    if (auto* date = std::get_if<PtDate>(&v)) return date->IsEmpty();
    if (auto* i = std::get_if<int32_t>(&v)) return *i == 0;
    return std::get<int64_t>(v) == 0;
}

bool Mine(const PtObject* o, const PtBase& db) { return o && o->GetBase() == &db && o->GetId() != 0; }

// A record as it is in memory; links to records of other databases are never written.
Row Snapshot(PtObject& o, const PtBase& db) {
    Row r;
    r.cls = o.GetClassId().m_Number;
    r.version = o.GetClassId().m_Version;
    r.status = o.m_Status;
    r.exclusion = o.m_Exclusion;
    r.dimension = o.m_DimensionNr;
    for (const auto& [key, value] : o.m_Values)
        if (!ReadsAsNothing(value)) r.values.emplace(key, value);
    r.flags = o.m_MemberFlags;
    auto link = [&](int role, long slot, const PtObject* t) {
        if (Mine(t, db)) r.links.push_back({role, slot, t->GetId()});
    };
    for (PtObject* sub : o.m_SubRecords.Items()) link(RoleSub, 0, sub);
    for (const auto& [slot, entry] : o.m_SetEntries) link(RoleSetEntry, slot, entry);
    for (const auto& [slot, entry] : o.m_OnDemandEntries) link(RoleReference, slot, entry);
    for (PtObject* e : o.m_Elements.Items()) link(RoleElement, 0, e);
    r.owner = Mine(o.m_pOwner, db) ? o.m_pOwner->GetId() : 0;
    return r;
}

std::string Bytes(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"') {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string Describe(const PtValue& v) {
    char buf[64];
    if (auto* d = std::get_if<double>(&v)) {
        std::snprintf(buf, sizeof buf, "%g(%016" PRIx64 ")", *d, std::bit_cast<uint64_t>(*d));
        return buf;
    }
    if (auto* t = std::get_if<PtString>(&v)) return "\"" + Bytes(t->Str()) + "\"";
    if (auto* date = std::get_if<PtDate>(&v)) {
        std::snprintf(buf, sizeof buf, "%d-%u-%u", date->year, unsigned(date->month), unsigned(date->day));
        return buf;
    }
    if (auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i) + "i";
    if (auto* l = std::get_if<int64_t>(&v)) return std::to_string(*l) + "L";
    return "none";
}

std::string Describe(const Row& r) {
    std::ostringstream out;
    out << "class " << r.cls << "/" << r.version << " status " << r.status << " exclusion " << r.exclusion
        << " dimension " << r.dimension << " owner #" << r.owner << " values {";
    for (const auto& [key, value] : r.values) out << " " << int(key.kind) << "," << key.index << "=" << Describe(value);
    out << " } flags {";
    for (const auto& [key, flags] : r.flags) out << " " << int(key.kind) << "," << key.index << "=" << flags;
    out << " } links [";
    static const char* const kRole[] = {"", "sub", "set", "ref", "element"};
    for (const Link& l : r.links) {
        out << " " << kRole[l.role];
        if (l.role == RoleSetEntry || l.role == RoleReference) out << l.slot;
        out << ":#" << l.target;
    }
    out << " ]";
    return out.str();
}

// --- The model of the file

// Every record as last written, with the links it had then; a link shows once its target is
// in the file, and one whose target never came is gone when the database is closed.
class FileModel {
public:
    std::map<int64_t, Row> rows;
    std::map<std::string, int64_t> roots;

    bool Has(int64_t id) const { return rows.count(id) != 0; }

    // What a load shows of a row.
    Row Shown(const Row& r) const {
        Row shown = r;
        std::erase_if(shown.links, [&](const Link& l) { return !Has(l.target); });
        if (!Has(shown.owner)) shown.owner = 0;
        return shown;
    }

    // The target of a set or reference entry of a record as a load shows it, or 0.
    int64_t Entry(int64_t holder, int role, long slot) const {
        auto it = rows.find(holder);
        if (it == rows.end()) return 0;
        for (const Link& l : Shown(it->second).links)
            if (l.role == role && l.slot == slot) return l.target;
        return 0;
    }

    // The elements of an entry that a set shows: those in the file and not excluded.
    std::vector<int64_t> Visible(int64_t entry) const {
        std::vector<int64_t> out;
        auto it = rows.find(entry);
        if (it == rows.end()) return out;
        for (const Link& l : Shown(it->second).links)
            if (l.role == RoleElement && rows.at(l.target).exclusion == 0) out.push_back(l.target);
        return out;
    }

    // A commit of `pending` (in list order) with the database's roots as they are in memory.
    // Answers the ids it writes.
    std::set<int64_t> Commit(const PtBase& db, const std::vector<PtObject*>& pending,
                             const std::map<std::string, PtObject*>& memoryRoots) {
        // The pending records and, with each, its set and reference entries in turn.
        std::map<int64_t, PtObject*> written;
        std::vector<PtObject*> work(pending.begin(), pending.end());
        while (!work.empty()) {
            PtObject* o = work.back();
            work.pop_back();
            if (!written.emplace(o->GetId(), o).second) continue;
            for (PtObject* e : EntriesOf(*o, db)) work.push_back(e);
        }
        // Entries a written record held in the file and holds no more go, with the entries
        // they hold in turn...
        std::vector<int64_t> dropped;
        for (const auto& [id, o] : written) {
            auto old = rows.find(id);
            if (old == rows.end()) continue;
            std::set<int64_t> held;
            for (PtObject* e : EntriesOf(*o, db)) held.insert(e->GetId());
            for (const Link& l : old->second.links)
                if (IsEntry(l) && Has(l.target) && !held.count(l.target) && !written.count(l.target))
                    dropped.push_back(l.target);
        }
        std::set<int64_t> gone;
        while (!dropped.empty()) {
            int64_t id = dropped.back();
            dropped.pop_back();
            if (!gone.insert(id).second) continue;
            for (const Link& l : rows.at(id).links)
                if (IsEntry(l) && Has(l.target) && !written.count(l.target)) dropped.push_back(l.target);
        }
        for (const auto& [id, o] : written) rows[id] = Snapshot(*o, db);
        // ...unless a record that stays, through a link or its owner, or a root names them.
        std::vector<int64_t> named;
        for (const auto& [id, row] : rows)
            if (!gone.count(id)) Names(row, named);
        for (const auto& [name, o] : memoryRoots)
            if (Mine(o, db)) named.push_back(o->GetId());
        while (!named.empty()) {
            int64_t id = named.back();
            named.pop_back();
            if (gone.erase(id)) Names(rows.at(id), named);
        }
        for (int64_t id : gone) rows.erase(id);
        roots.clear();
        for (const auto& [name, o] : memoryRoots)
            if (Mine(o, db) && Has(o->GetId())) roots[name] = o->GetId();
        std::set<int64_t> ids;
        for (const auto& [id, o] : written) ids.insert(id);
        return ids;
    }

    // Whether a record in the file has a link or owner that waits for its target.
    bool Waits(int64_t id) const {
        auto it = rows.find(id);
        if (it == rows.end()) return false;
        const Row& r = it->second;
        return (r.owner && !Has(r.owner)) ||
               std::any_of(r.links.begin(), r.links.end(), [&](const Link& l) { return !Has(l.target); });
    }

    // Links that still wait for their target wait in vain once the database is closed.
    void Close() {
        for (auto& [id, row] : rows) row = Shown(row);
    }

private:
    static bool IsEntry(const Link& l) { return l.role == RoleSetEntry || l.role == RoleReference; }
    static std::vector<PtObject*> EntriesOf(const PtObject& o, const PtBase& db) {
        std::vector<PtObject*> out;
        for (auto* entries : {&o.m_SetEntries, &o.m_OnDemandEntries})
            for (const auto& [slot, e] : *entries)
                if (Mine(e, db)) out.push_back(e);
        return out;
    }
    static void Names(const Row& row, std::vector<int64_t>& out) {
        for (const Link& l : row.links) out.push_back(l.target);
        if (row.owner) out.push_back(row.owner);
    }
};

// --- What the host sees through its maps

enum class Kind { Variant, Main, AnlageN, Child, Income, CareLine };
const char* const kKindName[] = {"return variant", "main form", "Anlage N", "child", "own-income record",
                                 "childcare line"};

// A text, an amount and a date of each map the sessions fill in.
struct Fields {
    std::string text;
    double amount = 0;
    PtDate date;
    bool operator==(const Fields&) const = default;
};

std::string Describe(const Fields& f) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "\" %.2f %d-%u-%u", f.amount, f.date.year, unsigned(f.date.month),
                  unsigned(f.date.day));
    return "\"" + Bytes(f.text) + buf;
}

// Where each map keeps them; Anlage N and the own-income record have no date of these.
struct FieldRefs {
    PtString* text;
    double* amount;
    PtDate* date;
};
FieldRefs Refs(EST99StErklAlternative& m) { return {&m.m_StpflOrt, &m.m_KiStMindestbetrag, &m.m_StpflGeburtstag}; }
FieldRefs Refs(EST991A& m) { return {&m.m_bisherigesFA, &m.m_AuslEinkuenfte, &m.m_InlandVon}; }
FieldRefs Refs(EST99N& m) { return {&m.m_NameVorname, &m.m_SumDBA, nullptr}; }
FieldRefs Refs(EST99Kind& m) { return {&m.m_Vorname, &m.m_KndBetAufwendungen, &m.m_Geburtstag}; }
FieldRefs Refs(EST99EinnahmenDritter& m) { return {&m.m_AndereEinkArt, &m.m_BruttoAL, nullptr}; }
FieldRefs Refs(EST99Kinderbetreuung& m) { return {&m.m_NameAnschriftKind, &m.m_Aufwendungen, &m.m_DienstleistungenVon}; }

Fields Get(const FieldRefs& r) { return {r.text->Str(), *r.amount, r.date ? *r.date : PtDate()}; }
void Set(const FieldRefs& r, const Fields& f) {
    *r.text = PtString(f.text);
    *r.amount = f.amount;
    if (r.date) *r.date = f.date;
}
template <class M>
Fields Read(M&& map) { return Get(Refs(map)); }

// The fields a fresh map of a loaded record shows.
std::optional<Fields> ReadRecord(Kind kind, PtObject* o) {
    if (auto* r = dynamic_cast<StSteuerErklaerungsAlternative*>(o); r && kind == Kind::Variant)
        return Read(EST99StErklAlternative(r));
    if (auto* r = dynamic_cast<StFormular*>(o); r && kind == Kind::Main) return Read(EST991A(r));
    if (auto* r = dynamic_cast<StFormular*>(o); r && kind == Kind::AnlageN) return Read(EST99N(r));
    if (auto* r = dynamic_cast<StFormularDimension*>(o); r && kind == Kind::Child) return Read(EST99Kind(r, 1));
    if (auto* r = dynamic_cast<StFormularDimension*>(o); r && kind == Kind::Income) return Read(EST99EinnahmenDritter(r));
    if (auto* r = dynamic_cast<StFormularVerweisDimension*>(o); r && kind == Kind::CareLine)
        return Read(EST99Kinderbetreuung(r, 1));
    return std::nullopt;
}

const char* const kIncome = "m_pobjEST99EinnahmenDritterInnerhZeitraum";
const char* const kRootVariant = "return";
const char* const kRootMain = "est1a";
const char* const kRootN = "anlage-n";
// Roots that record-level steps point at any record, or at none.
const char* const kRecordRoots[] = {"r1", "r2"};

// The maps a host works with; children and lines belong to their sets.
struct Host {
    std::unique_ptr<EST99StErklAlternative> variant;
    std::unique_ptr<EST991A> main;
    std::unique_ptr<EST99N> anlageN;
    std::vector<EST99Kind*> children;
    std::vector<EST99Kinderbetreuung*> lines;
};

// What a map stored into its record, and what of that the file holds.
struct Tracked {
    Kind kind;
    Fields stored, committed;
};

const uint16_t kClasses[] = {ClassIdSteuerErklaerungsAlternative, ClassIdProjektVj, ClassIdFormularDimension,
                             ClassIdVerweis1129, ClassIdVerweis1130, ClassIdSubObjectMengeEintrag,
                             ClassIdFormularMengeEintrag};

std::map<int64_t, PtObject*> Objects(const PtBase& db) {
    std::map<int64_t, PtObject*> all;
    for (uint16_t cls : kClasses)
        for (PtObject* o : db.FindByClass(cls)) all[o->GetId()] = o;
    return all;
}

struct Failure {
    std::string message;
};

// --- One session

class Session {
public:
    Session(uint64_t seed, std::string path, bool trace) : m_Random(seed), m_Path(std::move(path)), m_bTrace(trace) {}

    ~Session() { m_Host = Host(); }  // maps go before their database

    // Empty when the file always held what the model says; else where and what differed.
    std::optional<std::string> Run() {
        try {
            Start();
            const int steps = 40 + static_cast<int>(Pick(80));
            for (m_nStep = 1; m_nStep <= steps; ++m_nStep) Step();
            m_What = "closing and reopening read-only at the end";
            Trace();
            Reopen(PtOpenReadOnly);
            return std::nullopt;
        } catch (const Failure& f) {
            return "step " + std::to_string(m_nStep) + " (" + m_What + "): " + f.message;
        }
    }

private:
    // --- randomness; by hand, so that a seed runs the same everywhere
    uint64_t Pick(uint64_t n) { return n ? m_Random() % n : 0; }
    bool Chance(int percent) { return Pick(100) < static_cast<uint64_t>(percent); }
    template <class T>
    T& OneOf(std::vector<T>& v) { return v[Pick(v.size())]; }

    Fields RandomFields() {
        static const char* const kTexts[] = {"Anna", "M\xFCller", "Gro\xDF" "e Stra\xDF" "e 7", "", "Bonn",
                                             "K\xF6ln-Deutz", "Kita \"Sonnenschein\""};
        Fields f;
        f.text = kTexts[Pick(std::size(kTexts))];
        if (Chance(30)) f.text += " " + std::to_string(Pick(100));
        f.amount = Chance(15) ? 0.0 : static_cast<double>(static_cast<int64_t>(Pick(2000000)) - 200000) / 100;
        if (!Chance(20)) {
            const auto month = static_cast<uint8_t>(1 + Pick(12));  // one draw a statement: arguments have no order
            f.date = PtDate(1999, month, static_cast<uint8_t>(1 + Pick(28)));
        }
        return f;
    }

    PtValue RandomValue() {
        switch (Pick(8)) {
        case 0: return std::monostate();
        case 1: return static_cast<double>(Pick(1000)) / 4;
        case 2: return Chance(50) ? -0.0 : std::bit_cast<double>(uint64_t{0x7FF8000000000000} | Pick(1000));
        case 3: return PtString(Chance(30) ? std::string("a\0b\xFF", 4) : std::string(Pick(3), 'x'));
        case 4: return Chance(20) ? PtDate() : PtDate(static_cast<int16_t>(Pick(3000)), 2, 31);
        case 5: return static_cast<int32_t>(Pick(3)) - 1;
        case 6: return static_cast<int64_t>(Pick(3)) << 40;
        default: return 0.0;
        }
    }

    void Trace() {
        if (m_bTrace) std::fprintf(stderr, "step %d: %s\n", m_nStep, m_What.c_str());
    }
    [[noreturn]] void Fail(const std::string& message) { throw Failure{message}; }

    // --- the file

    void Start() {
        m_What = "create";
        for (int i = 0; i < 3; ++i) m_Foreign.push_back(new StFormularDimension(&m_Other));
        m_Db = std::make_unique<PtBase>();
        if (PtResult r = m_Db->Create(m_Path); r != PtOk)
            Fail(std::string("create answered ") + PtResultText(r) + ": " + m_Db->LastError());
    }

    std::map<std::string, PtObject*> MemoryRoots() const {
        std::map<std::string, PtObject*> roots;
        for (const char* name : {kRootVariant, kRootMain, kRootN, kRecordRoots[0], kRecordRoots[1]})
            if (PtObject* o = m_Db->GetRoot(name)) roots[name] = o;
        return roots;
    }

    void Commit() {
        const std::vector<PtObject*> pending = PtGetPendingList().Of(m_Db.get());
        m_What = "commit of " + std::to_string(pending.size()) + " pending records";
        Trace();
        FileModel next = m_File;
        const std::set<int64_t> written = next.Commit(*m_Db, pending, MemoryRoots());
        const PtResult want = m_bReadOnly ? PtErrReadOnly : PtOk;
        if (PtResult r = m_Db->Commit(); r != want)
            Fail(std::string("commit answered ") + PtResultText(r) + " (" + m_Db->LastError() + "), not " +
                 PtResultText(want));
        if (m_bReadOnly) return;
        m_File = std::move(next);
        for (int64_t id : written)
            if (auto it = m_Tracked.find(id); it != m_Tracked.end()) it->second.committed = it->second.stored;
        m_Touched.clear();
    }

    void Reopen(PtOpenMode mode) {
        m_Host = Host();
        if (PtResult r = m_Db->Close(); r != PtOk) Fail(std::string("close answered ") + PtResultText(r));
        m_File.Close();
        m_Db = std::make_unique<PtBase>();
        m_Touched.clear();
        m_bReadOnly = mode == PtOpenReadOnly;
        if (PtResult r = m_Db->Open(m_Path, mode); r != PtOk)
            Fail(std::string("open answered ") + PtResultText(r) + ": " + m_Db->LastError());
        std::vector<std::string> differences;
        CheckRecords(differences);
        CheckMaps(differences);
        if (!differences.empty()) {
            std::string message;
            for (size_t i = 0; i < differences.size() && i < 4; ++i) message += (i ? "; " : "") + differences[i];
            if (differences.size() > 4) message += "; and " + std::to_string(differences.size() - 4) + " more";
            Fail(message);
        }
        std::erase_if(m_Raw, [&](int64_t id) { return !m_File.Has(id); });
        std::erase_if(m_Tracked, [&](const auto& t) { return !m_File.Has(t.first); });
        for (auto& [id, t] : m_Tracked) t.stored = t.committed;
        MapHost();
    }

    // Every record with all it holds, and the roots, exactly as the model says.
    void CheckRecords(std::vector<std::string>& differences) {
        const auto loaded = Objects(*m_Db);
        if (loaded.size() != m_Db->ObjectCount())
            differences.push_back(std::to_string(m_Db->ObjectCount() - loaded.size()) +
                                  " loaded records are of a class no session makes");
        for (const auto& [id, o] : loaded)
            if (!m_File.Has(id))
                differences.push_back("the file holds record #" + std::to_string(id) +
                                      ", which the model does not: " + Describe(Snapshot(*o, *m_Db)));
        for (const auto& [id, row] : m_File.rows) {
            auto it = loaded.find(id);
            const std::string want = Describe(m_File.Shown(row));
            if (it == loaded.end()) {
                differences.push_back("record #" + std::to_string(id) + " is not in the file; model: " + want);
                continue;
            }
            const std::string got = Describe(Snapshot(*it->second, *m_Db));
            if (got != want)
                differences.push_back("record #" + std::to_string(id) + Known(id) + " in the file: " + got +
                                      "; model: " + want);
        }
        for (const auto& [name, o] : MemoryRoots()) {
            auto it = m_File.roots.find(name);
            if (it == m_File.roots.end() || it->second != o->GetId())
                differences.push_back("root \"" + name + "\" names #" + std::to_string(o->GetId()) + "; model: #" +
                                      std::to_string(it == m_File.roots.end() ? 0 : it->second));
        }
        for (const auto& [name, id] : m_File.roots)
            if (!m_Db->GetRoot(name))
                differences.push_back("root \"" + name + "\" is missing; model: #" + std::to_string(id));
    }

    // What a host sees: every map shows what was stored and committed, the return's set its
    // children, each childcare line its child.
    void CheckMaps(std::vector<std::string>& differences) {
        const auto loaded = Objects(*m_Db);
        for (const auto& [id, t] : m_Tracked) {
            auto it = loaded.find(id);
            if (it == loaded.end()) continue;  // never committed; the record check says the rest
            std::optional<Fields> got = ReadRecord(t.kind, it->second);
            if (!got)
                differences.push_back(std::string("the ") + kKindName[int(t.kind)] + " #" + std::to_string(id) +
                                      " loads as a record of another class");
            else if (*got != t.committed)
                differences.push_back(std::string("the ") + kKindName[int(t.kind)] + " #" + std::to_string(id) +
                                      " shows " + Describe(*got) + "; stored and committed: " +
                                      Describe(t.committed));
        }
        auto ids = [](const auto& maps) {
            std::vector<int64_t> out;
            for (const auto* m : maps) out.push_back(m->GetObject()->GetId());
            return out;
        };
        auto list = [](const std::vector<int64_t>& v) {
            std::string out = "[";
            for (int64_t id : v) out += " #" + std::to_string(id);
            return out + " ]";
        };
        if (auto* r = dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db->GetRoot(kRootVariant))) {
            const auto want = m_File.Visible(m_File.Entry(r->GetId(), RoleSetEntry, 1));
            EST99StErklAlternative variant(r);
            const auto got = ids(Elements<EST99Kind>(variant.m_objSetEST99Kind));
            if (got != want)
                differences.push_back("the return's set of children holds " + list(got) + "; model: " + list(want));
        }
        if (auto* r = dynamic_cast<StFormular*>(m_Db->GetRoot(kRootMain))) {
            const auto want = m_File.Visible(m_File.Entry(r->GetId(), RoleSetEntry, 1));
            EST991A main(r);
            const auto lines = Elements<EST99Kinderbetreuung>(main.m_objSetEST99Kinderbetreuung);
            if (ids(lines) != want)
                differences.push_back("the main form's childcare lines are " + list(ids(lines)) + "; model: " +
                                      list(want));
            for (EST99Kinderbetreuung* line : lines) {
                const int64_t id = line->GetObject()->GetId();
                const auto named = m_File.Visible(m_File.Entry(id, RoleReference, 0));
                const int64_t wantChild = named.empty() ? 0 : named.front();
                FormularDimensionMapBase* child = line->m_pobjEST99Kind.GetObject();
                const int64_t gotChild = child ? child->GetObject()->GetId() : 0;
                if (gotChild != wantChild)
                    differences.push_back("childcare line #" + std::to_string(id) + " names child #" +
                                          std::to_string(gotChild) + "; model: #" + std::to_string(wantChild));
            }
        }
    }

    // How a record is known, for messages.
    std::string Known(int64_t id) const {
        if (auto it = m_Tracked.find(id); it != m_Tracked.end()) return std::string(" (") + kKindName[int(it->second.kind)] + ")";
        for (const auto& [holder, row] : m_File.rows)
            for (const Link& l : row.links)
                if (l.target == id && (l.role == RoleSetEntry || l.role == RoleReference)) {
                    std::string of = "#" + std::to_string(holder);
                    if (auto h = m_Tracked.find(holder); h != m_Tracked.end())
                        of = std::string("the ") + kKindName[int(h->second.kind)] + " " + of;
                    return std::string(" (") + (l.role == RoleSetEntry ? "set" : "reference") + " entry " +
                           std::to_string(l.slot) + " of " + of + ")";
                }
        return "";
    }

    // The maps on the roots and the elements of their sets, as a host maps a file it opens.
    void MapHost() {
        if (auto* r = dynamic_cast<StSteuerErklaerungsAlternative*>(m_Db->GetRoot(kRootVariant))) {
            m_Host.variant = std::make_unique<EST99StErklAlternative>(r);
            m_Host.children = Elements<EST99Kind>(m_Host.variant->m_objSetEST99Kind);
        }
        if (auto* r = dynamic_cast<StFormular*>(m_Db->GetRoot(kRootMain))) {
            m_Host.main = std::make_unique<EST991A>(r);
            m_Host.lines = Elements<EST99Kinderbetreuung>(m_Host.main->m_objSetEST99Kinderbetreuung);
        }
        if (auto* r = dynamic_cast<StFormular*>(m_Db->GetRoot(kRootN))) m_Host.anlageN = std::make_unique<EST99N>(r);
    }

    // --- host steps

    void Track(const MapBase& map, Kind kind) {
        // A request for a sub-object may map the record a parent still holds: that one keeps
        // what it has.
        m_Tracked.try_emplace(map.GetObject()->GetId(), Tracked{kind, Fields(), Fields()});
    }

    // What Store writes into the record, as the framework defines it: a deep store also stores
    // the mapped sub-objects, and the set elements a map's sets have open.
    template <class M>
    void Stored(M& map) {
        m_Tracked.at(map.GetObject()->GetId()).stored = Read(map);
    }
    // A child's deep store stores its own-income record too, where one is mapped.
    void StoredIncome(EST99Kind& child) {
        if (child.m_pobjEST99EinnahmenDritterInnerhZeitraum) Stored(*child.m_pobjEST99EinnahmenDritterInnerhZeitraum);
    }

    template <class M>
    void Store(M& map, bool deep, const std::string& what) {
        m_What = "store " + what + (deep ? " deep" : " flat");
        if (int r = map.Store(deep ? 1 : 0, 0); r != 0) Fail("store answered " + std::to_string(r));
        Stored(map);
    }

    void StoreSomething() {
        const bool deep = Chance(60);
        switch (Pick(5)) {
        case 0:
            if (!m_Host.variant) return;
            Store(*m_Host.variant, deep, "the return");
            if (deep)
                for (EST99Kind* c : m_Host.children) {
                    Stored(*c);
                    StoredIncome(*c);
                }
            return;
        case 1:
            if (!m_Host.main) return;
            Store(*m_Host.main, deep, "the main form");
            if (deep)
                for (EST99Kinderbetreuung* l : m_Host.lines) Stored(*l);
            return;
        case 2:
            if (m_Host.anlageN) Store(*m_Host.anlageN, deep, "Anlage N");
            return;
        case 3: {
            if (m_Host.children.empty()) return;
            EST99Kind& c = *OneOf(m_Host.children);
            Store(c, deep, "child #" + std::to_string(c.GetObject()->GetId()));
            if (deep) StoredIncome(c);
            return;
        }
        default:
            if (m_Host.lines.empty()) return;
            EST99Kinderbetreuung& l = *OneOf(m_Host.lines);
            Store(l, deep, "childcare line #" + std::to_string(l.GetObject()->GetId()));
            return;
        }
    }

    void EditSomething() {
        std::vector<std::pair<MapBase*, FieldRefs>> maps;
        if (m_Host.variant) maps.push_back({m_Host.variant.get(), Refs(*m_Host.variant)});
        if (m_Host.main) maps.push_back({m_Host.main.get(), Refs(*m_Host.main)});
        if (m_Host.anlageN) maps.push_back({m_Host.anlageN.get(), Refs(*m_Host.anlageN)});
        for (EST99Kind* c : m_Host.children) {
            maps.push_back({c, Refs(*c)});
            if (EST99EinnahmenDritter* in = c->m_pobjEST99EinnahmenDritterInnerhZeitraum) maps.push_back({in, Refs(*in)});
        }
        for (EST99Kinderbetreuung* l : m_Host.lines) maps.push_back({l, Refs(*l)});
        if (maps.empty()) return;
        auto& [map, fields] = OneOf(maps);
        m_What = "change " + std::string(map->GetMapClassName().Str()) + " #" + std::to_string(map->GetObject()->GetId());
        Set(fields, RandomFields());
    }

    // A form on a new record under its root, filled in.
    template <class M>
    void NewForm(std::unique_ptr<M>& form, Kind kind, const char* root) {
        form = std::make_unique<M>(m_Db.get());
        Track(*form, kind);
        Set(Refs(*form), RandomFields());
        m_Db->SetRoot(root, form->GetObject());
        m_What = std::string("new ") + kKindName[int(kind)] + " #" + std::to_string(form->GetObject()->GetId());
    }

    void NewForm() {
        if (!m_Host.variant && Chance(60))
            NewForm(m_Host.variant, Kind::Variant, kRootVariant);
        else if (!m_Host.main && Chance(70))
            NewForm(m_Host.main, Kind::Main, kRootMain);
        else if (!m_Host.anlageN)
            NewForm(m_Host.anlageN, Kind::AnlageN, kRootN);
    }

    // A new element appended to its set, filled in.
    template <class E, class S>
    E& NewElement(S& set, std::vector<E*>& maps, Kind kind) {
        E* e = nullptr;
        if (set.CreateNewElement(e, true, false) != 0 || !e)
            Fail(std::string("the set made no ") + kKindName[int(kind)]);
        Track(*e, kind);
        Set(Refs(*e), RandomFields());
        maps.push_back(e);
        m_What = std::string("new ") + kKindName[int(kind)] + " #" + std::to_string(e->GetObject()->GetId());
        return *e;
    }

    void NewChild() {
        if (!m_Host.variant) return;
        EST99Kind& child = NewElement(m_Host.variant->m_objSetEST99Kind, m_Host.children, Kind::Child);
        if (Chance(50)) NewIncome(child);
    }

    void NewIncome(EST99Kind& child) {
        auto* in = SubObject<EST99EinnahmenDritter>(child, kIncome, true);
        if (!in) Fail("no own-income record was made");
        Track(*in, Kind::Income);
        Set(Refs(*in), RandomFields());
        m_What += " with own-income record #" + std::to_string(in->GetObject()->GetId());
    }

    StFormularDimension* SomeChild() {
        if (m_Host.children.empty() || Chance(10)) return nullptr;
        // Mostly the newest child: the one a host has just typed in.
        EST99Kind* c = Chance(60) ? m_Host.children.back() : OneOf(m_Host.children);
        return c->GetObject();
    }

    void NewLine() {
        if (!m_Host.main) return;
        auto& line = NewElement(m_Host.main->m_objSetEST99Kinderbetreuung, m_Host.lines, Kind::CareLine);
        StFormularDimension* child = SomeChild();
        if (line.m_pobjEST99Kind.SetReference(child) != 0) Fail("the childcare line refused its child");
        m_What += " naming child #" + std::to_string(child ? child->GetId() : 0);
    }

    void Reference() {
        if (m_Host.lines.empty()) return;
        EST99Kinderbetreuung* line = OneOf(m_Host.lines);
        StFormularDimension* child = SomeChild();
        if (line->m_pobjEST99Kind.SetReference(child) != 0) Fail("the childcare line refused its child");
        m_What = "childcare line #" + std::to_string(line->GetObject()->GetId()) + " now names child #" +
                 std::to_string(child ? child->GetId() : 0);
    }

    // Takes an element out of its set (the map stays with the set, out of the host's reach).
    template <class E>
    void RemoveElement(MapSetCore& set, std::vector<E*>& maps, const char* what) {
        if (maps.empty() || !set.GetEintrag()) return;
        const size_t i = Pick(maps.size());
        PtObject* record = maps[i]->GetObject();
        PtObjectSet& elements = set.GetEintrag()->m_Elements;
        if (elements.Find(record) == 0) elements.Remove(1);
        maps.erase(maps.begin() + static_cast<long>(i));
        m_What = std::string("remove ") + what + " #" + std::to_string(record->GetId()) + " from its set";
    }

    void RemoveSomething() {
        switch (Pick(3)) {
        case 0:
            if (m_Host.variant) RemoveElement(m_Host.variant->m_objSetEST99Kind, m_Host.children, "child");
            return;
        case 1:
            if (m_Host.main) RemoveElement(m_Host.main->m_objSetEST99Kinderbetreuung, m_Host.lines, "childcare line");
            return;
        default: {
            // A sub-object map let go of: the parent's next store takes its record out.
            if (m_Host.children.empty()) return;
            EST99Kind* c = OneOf(m_Host.children);
            if (!c->m_pobjEST99EinnahmenDritterInnerhZeitraum) {
                m_What = "child #" + std::to_string(c->GetObject()->GetId()) + " gets an own-income record";
                return NewIncome(*c);
            }
            m_What = "drop the own-income record #" +
                     std::to_string(c->m_pobjEST99EinnahmenDritterInnerhZeitraum->GetObject()->GetId()) + " of child #" +
                     std::to_string(c->GetObject()->GetId());
            delete c->m_pobjEST99EinnahmenDritterInnerhZeitraum;
            c->m_pobjEST99EinnahmenDritterInnerhZeitraum = nullptr;
        }
        }
    }

    // --- record steps: only on records of their own, so that the maps' records stay the maps'

    // A record of the steps' own; with a filter, one that passes it, where one does.
    PtObject* RawRecord(const std::function<bool(const PtObject&)>& filter = nullptr) {
        const auto all = Objects(*m_Db);
        std::vector<PtObject*> raw;
        for (int64_t id : m_Raw)
            if (!filter || filter(*all.at(id))) raw.push_back(all.at(id));
        if (raw.empty()) return filter ? RawRecord() : nullptr;
        return OneOf(raw);
    }

    // A target: an entry that some record holds, a record of the steps' own, any record of the
    // database, or now and then a new record that is stored later, if at all, or one of another
    // database.
    PtObject* Target() {
        if (Chance(4)) return m_Foreign[Pick(m_Foreign.size())];
        if (Chance(8)) return MakeRecord();
        auto all = Objects(*m_Db);
        if (Chance(45)) {
            std::vector<PtObject*> entries;
            for (const auto& [id, o] : all)
                for (auto* map : {&o->m_SetEntries, &o->m_OnDemandEntries})
                    for (const auto& [slot, e] : *map)
                        if (e) entries.push_back(e);
            if (!entries.empty()) return OneOf(entries);
        }
        if (Chance(50))
            if (PtObject* raw = RawRecord()) return raw;
        if (all.empty()) return nullptr;
        auto it = all.begin();
        std::advance(it, static_cast<long>(Pick(all.size())));
        return it->second;
    }

    static std::string Name(const PtObject* o) { return o ? "#" + std::to_string(o->GetId()) : "none"; }
    std::string NameIn(const PtObject* o) const {
        return o && o->GetBase() != m_Db.get() ? "another database's record" : Name(o);
    }

    PtObject* MakeRecord() {
        PtObject* o = PtBase::FindClass(kClasses[Pick(std::size(kClasses))])(m_Db.get());
        m_Raw.insert(o->GetId());
        return o;
    }

    void NewRecord() {
        PtObject* o = MakeRecord();
        m_Touched.push_back(o);
        m_What = "new record #" + std::to_string(o->GetId()) + " of class " + std::to_string(o->GetClassId().m_Number);
        if (Chance(50)) AddLink(o);
    }

    // A chain of new set or reference entries under a record of the steps' own, the last with an
    // element (often a new record, stored later) or another link: entries that hold or name
    // further records, and links that wait in an entry that its holder may let go of.
    void NewEntry() {
        PtObject* holder = RawRecord();
        if (!holder) return;
        m_Touched.push_back(holder);
        m_What = "record #" + std::to_string(holder->GetId()) + " gets";
        for (int depth = 1 + static_cast<int>(Pick(3)); depth > 0; --depth) {
            PtObject* entry = MakeRecord();
            const long slot = static_cast<long>(Pick(3));
            const bool set = Chance(60);
            (set ? holder->m_SetEntries : holder->m_OnDemandEntries)[slot] = entry;
            m_What += " the new record #" + std::to_string(entry->GetId()) + " as " + (set ? "set" : "reference") +
                      " entry " + std::to_string(slot) + ", which gets";
            holder = entry;
        }
        if (Chance(30)) return AddLink(holder);
        const uint64_t p = Pick(100);
        PtObject* element = p < 40 ? MakeRecord() : p < 70 ? SomeChild() : Target();
        m_What += " " + NameIn(element) + " as element";
        if (element) holder->m_Elements.Insert(element, 1);
    }

    void Values() {
        PtObject* o = RawRecord();
        if (!o) return;
        m_Touched.push_back(o);
        m_What = "values of record #" + std::to_string(o->GetId());
        for (int n = 1 + static_cast<int>(Pick(3)); n > 0; --n) {
            const PtValueKey key{static_cast<uint8_t>(Pick(6)), static_cast<int32_t>(Pick(5)) - 1};
            o->m_Values[key] = RandomValue();
        }
        if (Chance(30)) {
            const PtValueKey key{static_cast<uint8_t>(Pick(6)), static_cast<int32_t>(Pick(3))};
            o->SetMemberFlags(static_cast<PtValueKind>(key.kind), key.index,
                              Chance(20) ? 0x80000000u : static_cast<uint32_t>(Pick(8)));
        }
        if (Chance(30)) {
            o->m_Status = static_cast<uint16_t>(Pick(0x10000));
            o->m_Exclusion = Chance(70) ? 0 : static_cast<uint32_t>(Pick(5));
            o->m_DimensionNr = static_cast<int32_t>(Pick(40)) - 20;
            o->GetClassId().m_Version = static_cast<uint16_t>(Pick(3));
        }
    }

    void LinkSomething() {
        if (PtObject* holder = RawRecord()) AddLink(holder);
    }

    void AddLink(PtObject* holder) {
        PtObject* t = Target();
        if (!t) return;
        m_Touched.push_back(holder);
        const long slot = static_cast<long>(Pick(3));
        std::string what;
        switch (Pick(6)) {
        case 0: holder->m_SubRecords.Insert(t, 1); what = "sub-record"; break;
        case 1: holder->m_Elements.Insert(t, 1); what = "element"; break;
        case 2:
        case 3: holder->m_SetEntries[slot] = t; what = "set entry " + std::to_string(slot); break;
        case 4: holder->m_OnDemandEntries[slot] = t; what = "reference entry " + std::to_string(slot); break;
        default: holder->m_pOwner = t; what = "owner"; break;
        }
        m_What += (m_What.empty() ? "" : "; ") + std::string("record #") + std::to_string(holder->GetId()) + " gets " +
                  NameIn(t) + " as " + what;
    }

    // An entry that a record of the steps' own holds, whose links in the file wait for their
    // targets: its holder, the holder's entries and the slot.
    struct Held {
        PtObject* holder;
        std::map<long, PtObject*>* entries;
        long slot;
    };
    std::optional<Held> WaitingEntry() {
        std::vector<Held> found;
        const auto all = Objects(*m_Db);
        for (int64_t id : m_Raw) {
            PtObject* holder = all.at(id);
            for (auto* entries : {&holder->m_SetEntries, &holder->m_OnDemandEntries})
                for (const auto& [slot, e] : *entries)
                    if (Mine(e, *m_Db) && m_File.Waits(e->GetId())) found.push_back({holder, entries, slot});
        }
        if (found.empty()) return std::nullopt;
        return OneOf(found);
    }

    // A record of the steps' own lets go of a link, an entry or its owner, and now and then is put
    // on the store list at once, so that an entry it let go of leaves the file with the next
    // commit unless something still names it. Often it lets go of an entry whose links wait, or
    // the record itself waits, or it holds entries.
    void Unlink() {
        const uint64_t p = Pick(100);
        const std::optional<Held> waiting = p < 40 ? WaitingEntry() : std::nullopt;
        PtObject* holder = waiting ? waiting->holder
                           : p < 60 ? RawRecord([&](const PtObject& o) { return m_File.Waits(o.GetId()); })
                           : p < 80 ? RawRecord([](const PtObject& o) {
                                          return !o.m_SetEntries.empty() || !o.m_OnDemandEntries.empty();
                                      })
                                    : RawRecord();
        if (!holder) return;
        m_Touched.push_back(holder);
        m_What = "record #" + std::to_string(holder->GetId()) + " lets go of ";
        auto drop = [&](PtObjectSet& list, const char* what) {
            if (list.Size() == 0) return false;
            PtObject* t = list.At(Pick(list.Size()));
            list.Find(t);
            list.Remove(1);
            m_What += std::string(what) + " " + NameIn(t);
            return true;
        };
        auto erase = [&](std::map<long, PtObject*>& entries) {
            if (entries.empty()) return false;
            auto it = waiting ? entries.find(waiting->slot)
                              : std::next(entries.begin(), static_cast<long>(Pick(entries.size())));
            m_What += std::string(&entries == &holder->m_SetEntries ? "set" : "reference") + " entry " +
                      std::to_string(it->first) + " " + NameIn(it->second);
            entries.erase(it);
            return true;
        };
        auto letGo = [&] {
            if (waiting) return erase(*waiting->entries);
            switch (Pick(8)) {
            case 0: return drop(holder->m_SubRecords, "sub-record") || erase(holder->m_SetEntries);
            case 1: return drop(holder->m_Elements, "element") || erase(holder->m_SetEntries);
            case 2:
            case 3: return erase(holder->m_OnDemandEntries) || erase(holder->m_SetEntries);
            case 4:
                if (holder->m_pOwner) {
                    m_What += "its owner " + NameIn(holder->m_pOwner);
                    holder->m_pOwner = nullptr;
                    return true;
                }
                return erase(holder->m_SetEntries);
            default: return erase(holder->m_SetEntries);
            }
        };
        if (!letGo()) {
            m_What += "nothing";
        } else if (waiting || Chance(50)) {
            PtGetPendingList().Append(holder);
            m_What += ", and is put on the store list";
        }
    }

    void Root() {
        const char* name = kRecordRoots[Pick(2)];
        PtObject* t = Chance(20) ? nullptr : Target();
        m_Db->SetRoot(name, t);
        m_What = std::string("root \"") + name + "\" names " + NameIn(t);
    }

    // Records put on the store list as they are: those the record steps touched, or a few of those
    // that records name but the file lacks (targets that come after what names them), or of any.
    void Pend() {
        std::vector<PtObject*> records;
        const uint64_t p = Pick(100);
        if (p < 50 && !m_Touched.empty()) {
            records = m_Touched;
        } else {
            auto all = Objects(*m_Db);
            if (p < 80) {
                std::set<int64_t> named;
                for (const auto& [id, o] : all) {
                    const Row r = Snapshot(*o, *m_Db);
                    for (const Link& l : r.links) named.insert(l.target);
                    named.insert(r.owner);
                }
                std::erase_if(all, [&](const auto& o) { return !named.count(o.first) || m_File.Has(o.first); });
            }
            for (int n = 1 + static_cast<int>(Pick(4)); n > 0 && !all.empty(); --n) {
                auto it = all.begin();
                std::advance(it, static_cast<long>(Pick(all.size())));
                records.push_back(it->second);
            }
        }
        for (size_t i = records.size(); i > 1; --i) std::swap(records[i - 1], records[Pick(i)]);
        m_What = "put on the store list:";
        for (PtObject* o : records) {
            PtGetPendingList().Append(o);
            m_What += " " + Name(o);
        }
    }

    // --- one step

    // A step of the database (a fifth), else of the host or of records, in the share of
    // record steps that this session drew.
    void Step() {
        using Action = void (Session::*)();
        static const std::pair<int, Action> kHost[] = {
            {6, &Session::NewForm},       {8, &Session::NewChild},        {6, &Session::NewLine},
            {4, &Session::Reference},     {10, &Session::EditSomething}, {16, &Session::StoreSomething},
            {3, &Session::RemoveSomething}};
        static const std::pair<int, Action> kRecord[] = {
            {4, &Session::NewRecord}, {3, &Session::NewEntry}, {3, &Session::Values}, {8, &Session::LinkSomething},
            {6, &Session::Unlink},    {2, &Session::Root},     {7, &Session::Pend}};
        auto pick = [this](const auto& table) {
            int total = 0;
            for (const auto& [weight, action] : table) total += weight;
            int p = static_cast<int>(Pick(static_cast<uint64_t>(total)));
            for (const auto& [weight, action] : table)
                if ((p -= weight) < 0) return (this->*action)();
        };
        m_What.clear();
        while (m_What.empty()) {
            const uint64_t p = Pick(100);
            if (p < 12) return Commit();
            if (p < 15) {
                m_What = "rollback";
                if (PtResult r = m_Db->Rollback(); r != PtOk) Fail(std::string("rollback answered ") + PtResultText(r));
                m_Touched.clear();
            } else if (p < 20) {
                const PtOpenMode mode = Chance(25) ? PtOpenReadOnly : PtOpenReadWrite;
                m_What = mode == PtOpenReadOnly ? "close and reopen read-only" : "close and reopen read-write";
                Trace();
                return Reopen(mode);
            } else if (Chance(m_nRecordShare)) {
                pick(kRecord);
            } else {
                pick(kHost);
            }
        }
        Trace();
    }

    std::mt19937_64 m_Random;
    const std::string m_Path;
    const bool m_bTrace;
    int m_nStep = 0;
    std::string m_What;
    const int m_nRecordShare = 15 + 30 * static_cast<int>(m_Random() % 3);  // per cent of host and record steps

    PtBase m_Other;  // in memory, for links to records of another database; outlives m_Db
    std::vector<PtObject*> m_Foreign;
    std::unique_ptr<PtBase> m_Db;
    bool m_bReadOnly = false;
    Host m_Host;
    FileModel m_File;
    std::map<int64_t, Tracked> m_Tracked;  // records of the host's maps
    std::set<int64_t> m_Raw;               // records of the record steps
    std::vector<PtObject*> m_Touched;      // by record steps since the last commit
};

// --- The runs

struct Options {
    uint64_t first = 1;
    uint64_t count = 220;  // the fixed seeds of CI
    bool trace = false;
    std::string self = "random_sessions";
} g_Options;

class RandomSessions : public TempFolderTest {};

TEST_F(RandomSessions, FileHoldsWhatTheModelSays) {
    for (uint64_t seed = g_Options.first; seed < g_Options.first + g_Options.count; ++seed) {
        const std::string path = Path("session-" + std::to_string(seed) + ".q99");
        std::optional<std::string> failure = Session(seed, path, g_Options.trace).Run();
        if (failure)
            ADD_FAILURE() << "seed " << seed << " failed at " << *failure << "; rerun: " << g_Options.self
                          << " --trace " << seed << " 1";
        std::filesystem::remove(path);
    }
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    g_Options.self = argv[0];
    std::vector<uint64_t> numbers;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--trace") {
            g_Options.trace = true;
            continue;
        }
        char* end = nullptr;
        numbers.push_back(std::strtoull(arg.c_str(), &end, 10));
        if (arg.empty() || *end) {
            std::fprintf(stderr, "usage: %s [--trace] [first-seed [count]]\n", argv[0]);
            return 2;
        }
    }
    if (numbers.size() > 2) {
        std::fprintf(stderr, "usage: %s [--trace] [first-seed [count]]\n", argv[0]);
        return 2;
    }
    if (!numbers.empty()) {
        g_Options.first = numbers[0];
        g_Options.count = numbers.size() > 1 ? numbers[1] : 1;
    }
    return RUN_ALL_TESTS();
}
