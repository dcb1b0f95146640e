// Reading a file: every record of it, checked against the layout and its checksums.
#include "ptdb/ptfile.h"

#include <limits>
#include <optional>
#include <set>
#include <unordered_map>

using namespace ptfile;

class PtStoreLoader {
public:
    PtStoreLoader(PtBase& base, sqlite3* db, bool readOnly) : m_Base(base), m_pDb(db), m_bReadOnly(readOnly) {}

    PtResult Run() {
        PtResult r = Header();
        if (r == PtOk) r = Integrity();
        if (r == PtOk) r = Tables();
        if (r == PtOk) r = Meta();
        if (r == PtOk) r = Objects();
        if (r == PtOk) r = Values();
        if (r == PtOk) r = Links();
        if (r == PtOk) r = Checksums();
        if (r == PtOk) r = Roots();
        if (r == PtOk && !m_Missing.empty()) r = Corrupt(m_Missing);
        if (r == PtOk) r = RecordList();
        if (r == PtOk) r = UnknownClasses();
        if (r == PtOk) m_Base.m_nFormat = m_nFormat;
        return r;
    }

private:
    PtResult Sql(int rc, const char* what) {
        return m_Base.Fail(FromSqlite(m_pDb, rc),
                           std::string(what) + " of " + Quoted(m_Base.m_Path) + ": " + SqliteText(m_pDb, rc));
    }
    PtResult Corrupt(const std::string& what) {
        return m_Base.Fail(PtErrCorrupt, Quoted(m_Base.m_Path) + " is damaged: " + what);
    }
    // A row names a record that is not in the file: `namer` says who ("record #5 links to").
    // Said only once every checksum matched, since damage to the field that names it is no missing
    // record; an id that was never handed out is not repeated as if it had been.
    void Missing(int64_t id, const std::string& namer) {
        if (!m_Missing.empty()) return;
        if (id >= 1 && id < m_Base.m_nNextId)
            m_Missing = "record #" + std::to_string(id) + " is missing (" + namer + " it)";
        else
            m_Missing = namer + " a record that is not in the file";
    }
    // From format 3 on, a row never names a record that is not in the file.
    bool Strict() const { return m_nFormat >= 3; }

    // One integer from a PRAGMA; the first read of the file, so it meets every
    // "this is no database" and "locked" answer.
    PtResult Pragma(const char* sql, int64_t& out) {
        Stmt s(m_pDb, sql);
        int rc = s.PrepareResult();
        if (rc == SQLITE_OK) rc = s.Step();
        if (rc != SQLITE_ROW) return Sql(rc, "reading the header");
        out = s.Int64(0);
        return PtOk;
    }

    PtResult Header() {
        int64_t app = 0, version = 0;
        if (PtResult r = Pragma("PRAGMA application_id", app); r != PtOk) return r;
        if (PtResult r = Pragma("PRAGMA user_version", version); r != PtOk) return r;
        if (app != kApplicationId)
            return m_Base.Fail(PtErrSchema, Quoted(m_Base.m_Path) + " is a database of another program");
        if (version < kOldestFormat || version > kFormat)
            return m_Base.Fail(PtErrVersion, Quoted(m_Base.m_Path) + " has format " + std::to_string(version) +
                                                 "; this program reads formats " + std::to_string(kOldestFormat) +
                                                 " to " + std::to_string(kFormat));
        m_nFormat = static_cast<int>(version);
        m_bUpgrade = !m_bReadOnly && m_nFormat < kFormat;
        return PtOk;
    }

    // Finds damage that plain reads would pass over, such as a cut-off file or a key that is
    // there twice (which the quick check misses and every later commit would trip over).
    PtResult Integrity() {
        Stmt s(m_pDb, "PRAGMA integrity_check(1)");
        int rc = s.PrepareResult();
        if (rc == SQLITE_OK) rc = s.Step();
        if (rc != SQLITE_ROW) return Sql(rc, "checking");
        std::string answer = s.Str(0);
        if (answer != "ok") return Corrupt(answer);
        return PtOk;
    }

    PtResult Tables() {
        // Each description as text, as SQLite writes it: a type or name stored otherwise still
        // loads, but a later ALTER TABLE passes over it without a word.
        Stmt s(m_pDb,
               "SELECT type, name, sql, typeof(type) = 'text' AND typeof(name) = 'text' AND typeof(sql) = 'text' "
               "AND tbl_name IS name FROM sqlite_schema WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
        if (s.PrepareResult() != SQLITE_OK) return Sql(s.PrepareResult(), "reading the tables");
        std::set<std::string> seen;
        int rc;
        while ((rc = s.Step()) == SQLITE_ROW) {
            std::string type = s.Str(0), name = s.Str(1), sql = s.Str(2);
            bool known = false;
            for (const SchemaObject& o : kSchema) {
                const SchemaObject& want = m_nFormat == 1 && name == kObjectFormat1.name ? kObjectFormat1 : o;
                if (type == want.type && name == want.name && sql == want.sql && s.Int64(3) == 1) known = true;
            }
            if (!known) return Corrupt("unexpected " + type + " " + name);
            seen.insert(name);
        }
        if (rc != SQLITE_DONE) return Sql(rc, "reading the tables");
        if (seen.size() != std::size(kSchema)) return Corrupt("tables are missing");
        return PtOk;
    }

    PtResult Meta() {
        Stmt s(m_pDb, "SELECT key, value FROM meta");
        if (s.PrepareResult() != SQLITE_OK) return Sql(s.PrepareResult(), "reading");
        bool app = false, format = false, next = false, sum = m_nFormat == 1, records = m_nFormat < 3;
        int rc;
        while ((rc = s.Step()) == SQLITE_ROW) {
            std::string key = s.Str(0);
            if (key == "application")
                app = s.Type(1) == SQLITE_TEXT && s.Str(1) == kApplication;
            else if (key == "format")
                format = s.Type(1) == SQLITE_INTEGER && s.Int64(1) == m_nFormat;
            else if (key == "next_id") {
                next = s.Type(1) == SQLITE_INTEGER && s.Int64(1) >= 1;
                if (next) m_nNextId = s.Int64(1);
            } else if (key == "checksum" && m_nFormat >= 2) {
                sum = s.Type(1) == SQLITE_INTEGER && InRange(s.Int64(1), 0, 0xFFFFFFFF);
                m_nRootSum = s.Int64(1);
            } else if (key == "records" && m_nFormat >= 3) {
                records = s.Type(1) == SQLITE_INTEGER && InRange(s.Int64(1), 0, 0xFFFFFFFF);
                m_nRecordsSum = s.Int64(1);
            }
        }
        if (rc != SQLITE_DONE) return Sql(rc, "reading");
        if (!app || !format || !next || !sum || !records)
            return Corrupt("its description does not match its header");
        if (m_nNextId > PtBase::kIdLimit) return Corrupt("record ids are used up");
        return PtOk;
    }

    PtResult Objects() {
        Stmt s(m_pDb, m_nFormat == 1 ? "SELECT id, class, class_version, status, exclusion, dimension, owner, NULL "
                                       "FROM object ORDER BY id"
                                     : "SELECT id, class, class_version, status, exclusion, dimension, owner, checksum "
                                       "FROM object ORDER BY id");
        if (s.PrepareResult() != SQLITE_OK) return Sql(s.PrepareResult(), "reading the records");
        int rc;
        int64_t maxId = 0;
        while ((rc = s.Step()) == SQLITE_ROW) {
            for (int c = 0; c < 6; ++c)
                if (s.Type(c) != SQLITE_INTEGER) return Corrupt("a record row has a field of the wrong type");
            if (s.Type(6) != SQLITE_INTEGER && s.Type(6) != SQLITE_NULL)
                return Corrupt("a record row has an owner of the wrong type");
            int64_t id = s.Int64(0), cls = s.Int64(1), version = s.Int64(2), status = s.Int64(3),
                    exclusion = s.Int64(4), dimension = s.Int64(5);
            std::string at = "record #" + std::to_string(id);
            if (id < 1) return Corrupt(at + " has no valid id");
            if (id >= PtBase::kIdLimit) return Corrupt("record ids are used up");
            Loaded loaded;
            s.Sum(loaded.sum, 7);
            m_Ids.Int(id);
            if (m_bUpgrade && s.Type(6) != SQLITE_NULL) {
                s.Sum(loaded.unowned, 6);
                loaded.unowned.Null();
            }
            if (m_nFormat >= 2) {
                if (s.Type(7) != SQLITE_INTEGER || !InRange(s.Int64(7), 0, 0xFFFFFFFF))
                    return Corrupt(at + " has no valid checksum");
                loaded.stored = s.Int64(7);
            }
            if (!InRange(cls, 0, 0xFFFF) || !InRange(version, 0, 0xFFFF)) return Corrupt(at + " has no valid class");
            if (!InRange(status, 0, 0xFFFF) || !InRange(exclusion, 0, 0xFFFFFFFF))
                return Corrupt(at + " has an invalid status");
            if (!InRange(dimension, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()))
                return Corrupt(at + " has an invalid dimension number");

            // A class no library makes may just be damage: it is said only once the record is
            // known to be as written, and until then a plain object stands in.
            PtBase::Factory make = PtBase::FindClass(static_cast<uint16_t>(cls));
            const bool known = make != nullptr;
            if (!known) {
                if (m_nUnknown < 0) {
                    m_nUnknown = id;
                    m_nUnknownClass = cls;
                }
                make = [](PtBase* db) { return new PtObject(db, 0); };
            }
            size_t before = m_Base.m_Objects.size();
            PtObject* obj = make(&m_Base);
            if (!obj || m_Base.m_Objects.size() != before + 1 || m_Base.m_Objects.back().get() != obj ||
                (known && obj->GetClassId().m_Number != cls))
                return m_Base.Fail(PtErrUnknownClass, "the factory of class " + std::to_string(cls) +
                                                          " made no object of that class in this database");
            PtBase::SetId(obj, id);
            obj->GetClassId().m_Number = static_cast<uint16_t>(cls);
            obj->GetClassId().m_Version = static_cast<uint16_t>(version);
            obj->m_Status = static_cast<uint16_t>(status);
            obj->m_Exclusion = static_cast<uint32_t>(exclusion);
            obj->m_DimensionNr = static_cast<int32_t>(dimension);
            obj->m_bInFile = true;
            loaded.obj = obj;
            if (s.Type(6) == SQLITE_INTEGER) m_Owners.emplace_back(m_Loaded.size(), s.Int64(6));
            m_ById[id] = m_Loaded.size();
            m_Loaded.push_back(loaded);
            maxId = id;
        }
        if (rc != SQLITE_DONE) return Sql(rc, "reading the records");
        // The stored counter also covers records that were made before a commit but never
        // written, so that a stale reference never meets a new record.
        m_Base.m_nNextId = std::max(m_nNextId, maxId + 1);
        for (auto& [held, owner] : m_Owners) {
            Loaded& l = m_Loaded[held];
            l.obj->m_pOwner = Find(owner);
            if (l.obj->m_pOwner) continue;
            if (Strict()) Missing(owner, "record #" + std::to_string(l.obj->GetId()) + " belongs to");
            if (m_bUpgrade) l.clean = l.unowned;  // the owner goes at the upgrade
        }
        return PtOk;
    }

    PtResult Values() {
        Stmt s(m_pDb, "SELECT object, kind, idx, type, num, bytes, flags FROM value ORDER BY object, kind, idx");
        if (s.PrepareResult() != SQLITE_OK) return Sql(s.PrepareResult(), "reading the values");
        int rc;
        while ((rc = s.Step()) == SQLITE_ROW) {
            for (int c = 0; c < 3; ++c)
                if (s.Type(c) != SQLITE_INTEGER) return Corrupt("a value row has a key of the wrong type");
            Loaded* loaded = Entry(s.Int64(0));
            if (!loaded) {
                if (Strict()) Missing(s.Int64(0), "the file holds values of");
                continue;  // left over from a record that is gone; the upgrade drops it
            }
            s.Sum(loaded->sum, 7);
            if (loaded->clean) s.Sum(*loaded->clean, 7);
            PtObject* obj = loaded->obj;
            int64_t kind = s.Int64(1), index = s.Int64(2);
            std::string at = "value (" + std::to_string(kind) + ", " + std::to_string(index) + ") of record #" +
                             std::to_string(s.Int64(0));
            if (!InRange(kind, 0, 0xFF) ||
                !InRange(index, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()))
                return Corrupt(at + " has an invalid key");
            PtValueKey key{static_cast<uint8_t>(kind), static_cast<int32_t>(index)};

            if (s.Type(6) == SQLITE_INTEGER) {
                int64_t flags = s.Int64(6);
                if (!InRange(flags, 0, 0xFFFFFFFF)) return Corrupt(at + " has invalid flags");
                obj->m_MemberFlags[key] = static_cast<uint32_t>(flags);
            } else if (s.Type(6) != SQLITE_NULL) {
                return Corrupt(at + " has flags of the wrong type");
            }

            if (s.Type(3) == SQLITE_NULL) continue;  // flags only
            if (s.Type(3) != SQLITE_INTEGER) return Corrupt(at + " has no valid type");
            bool isNum = s.Type(4) == SQLITE_INTEGER;
            int64_t num = s.Int64(4);
            switch (s.Int64(3)) {
            case TypeEmpty: obj->m_Values[key] = std::monostate(); break;
            case TypeDouble:
                if (!isNum) return Corrupt(at + " is no number");
                obj->m_Values[key] = std::bit_cast<double>(num);
                break;
            case TypeString:
                if (s.Type(5) != SQLITE_BLOB) return Corrupt(at + " is no text");
                obj->m_Values[key] = PtString(s.Bytes(5));
                break;
            case TypeDate:
                if (!isNum || !InRange(num, 0, 0xFFFFFFFF)) return Corrupt(at + " is no date");
                obj->m_Values[key] = UnpackDate(num);
                break;
            case TypeInt:
                if (!isNum || !InRange(num, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()))
                    return Corrupt(at + " is no integer");
                obj->m_Values[key] = static_cast<int32_t>(num);
                break;
            case TypeLong:
                if (!isNum) return Corrupt(at + " is no integer");
                obj->m_Values[key] = num;
                break;
            default: return Corrupt(at + " has an unknown type");
            }
        }
        if (rc != SQLITE_DONE) return Sql(rc, "reading the values");
        return PtOk;
    }

    PtResult Links() {
        Stmt s(m_pDb, "SELECT object, role, slot, pos, target FROM link ORDER BY object, role, slot, pos");
        if (s.PrepareResult() != SQLITE_OK) return Sql(s.PrepareResult(), "reading the links");
        int rc;
        while ((rc = s.Step()) == SQLITE_ROW) {
            for (int c = 0; c < 5; ++c)
                if (s.Type(c) != SQLITE_INTEGER) return Corrupt("a link row has a field of the wrong type");
            Loaded* loaded = Entry(s.Int64(0));
            PtObject* holder = loaded ? loaded->obj : nullptr;
            PtObject* target = Find(s.Int64(4));
            if (Strict() && !holder) Missing(s.Int64(0), "the file holds links of");
            if (Strict() && !target) Missing(s.Int64(4), "record #" + std::to_string(s.Int64(0)) + " links to");
            if (loaded) {
                // Format 2 kept links to records that were never written; the upgrade drops
                // them, and the record's checksum then covers the other rows only.
                if (!target && m_bUpgrade && !loaded->clean) loaded->clean = loaded->sum;
                if (target && loaded->clean) s.Sum(*loaded->clean, 5);
                s.Sum(loaded->sum, 5);
            }
            int64_t role = s.Int64(1), slot = s.Int64(2), pos = s.Int64(3);
            // Lists have no slot, entries no position: one way to write each link.
            bool list = role == RoleSubRecord || role == RoleElement;
            bool entry = role == RoleSetEntry || role == RoleOnDemandEntry;
            if (!(list && slot == 0) && !(entry && pos == 0))
                return Corrupt("record #" + std::to_string(s.Int64(0)) + " has an invalid link");
            // Before format 3, a link to a record that was never committed was no error: that
            // record just does not exist.
            if (!holder || !target) continue;
            switch (role) {
            case RoleSubRecord: holder->m_SubRecords.Items().push_back(target); break;
            case RoleElement: holder->m_Elements.Items().push_back(target); break;
            case RoleSetEntry: holder->m_SetEntries[static_cast<long>(slot)] = target; break;
            case RoleOnDemandEntry: holder->m_OnDemandEntries[static_cast<long>(slot)] = target; break;
            }
        }
        if (rc != SQLITE_DONE) return Sql(rc, "reading the links");
        return PtOk;
    }

    // Every record as read against its stored checksum. A file of format 1 has none; what it
    // holds now is what the next commit writes for it.
    // A record whose rows the upgrade changes gets the checksum of what stays.
    PtResult Checksums() {
        if (m_nFormat == 1) {
            if (m_bUpgrade) {
                m_Base.m_Upgrade.reserve(m_Loaded.size());
                for (const Loaded& l : m_Loaded)
                    m_Base.m_Upgrade.emplace_back(l.obj->GetId(), (l.clean ? *l.clean : l.sum).Value());
            }
            return PtOk;
        }
        for (const Loaded& l : m_Loaded) {
            if (l.sum.Value() != l.stored)
                return Corrupt("record #" + std::to_string(l.obj->GetId()) + " does not match its checksum");
            if (l.clean) m_Base.m_Upgrade.emplace_back(l.obj->GetId(), l.clean->Value());
        }
        return PtOk;
    }

    PtResult Roots() {
        Stmt s(m_pDb, "SELECT name, object FROM root ORDER BY name");
        if (s.PrepareResult() != SQLITE_OK) return Sql(s.PrepareResult(), "reading the roots");
        Checksum sum;
        sum.Int(m_nNextId);
        int rc;
        while ((rc = s.Step()) == SQLITE_ROW) {
            if (s.Type(0) != SQLITE_BLOB || s.Type(1) != SQLITE_INTEGER) return Corrupt("a root is invalid");
            s.Sum(sum, 2);
            if (PtObject* obj = Find(s.Int64(1)))
                m_Base.m_Roots[s.Bytes(0)] = obj;
            else if (Strict())
                Missing(s.Int64(1), "the root \"" + s.Bytes(0) + "\" names");
        }
        if (rc != SQLITE_DONE) return Sql(rc, "reading the roots");
        if (m_nFormat >= 2 && sum.Value() != m_nRootSum)
            return Corrupt("its roots and record counter do not match their checksum");
        return PtOk;
    }

    // A record that nothing names, such as a form, is missed by the checks above.
    PtResult RecordList() {
        if (Strict() && m_Ids.Value() != m_nRecordsSum)
            return Corrupt("records were removed from it or added to it (its list of records does not match its "
                           "checksum)");
        return PtOk;
    }

    PtResult UnknownClasses() {
        if (m_nUnknown < 0) return PtOk;
        return m_Base.Fail(PtErrUnknownClass, Quoted(m_Base.m_Path) + ": record #" + std::to_string(m_nUnknown) +
                                                  " is of class " + std::to_string(m_nUnknownClass) +
                                                  ", which no loaded library makes");
    }

    struct Loaded {
        PtObject* obj = nullptr;
        Checksum sum;         // of the rows as read
        int64_t stored = -1;  // as written
        // Upgrade only: the checksum of the rows that stay, where the upgrade drops some, and
        // of the object row with no owner.
        std::optional<Checksum> clean;
        Checksum unowned;
    };

    Loaded* Entry(int64_t id) {
        auto it = m_ById.find(id);
        return it == m_ById.end() ? nullptr : &m_Loaded[it->second];
    }
    PtObject* Find(int64_t id) {
        Loaded* l = Entry(id);
        return l ? l->obj : nullptr;
    }

    PtBase& m_Base;
    sqlite3* m_pDb;
    bool m_bReadOnly;
    bool m_bUpgrade = false;  // the next commit writes this file in the current format
    int m_nFormat = kFormat;
    int64_t m_nNextId = 1;
    int64_t m_nRootSum = -1;
    int64_t m_nRecordsSum = -1;
    Checksum m_Ids;  // of the ids of all records, in order
    std::string m_Missing;  // the first record that a row names and the file lacks
    int64_t m_nUnknown = -1, m_nUnknownClass = 0;  // the first record of a class no library makes
    std::vector<Loaded> m_Loaded;  // in order of id
    std::unordered_map<int64_t, size_t> m_ById;
    std::vector<std::pair<size_t, int64_t>> m_Owners;  // place in m_Loaded, owner id
};

PtResult ptfile::LoadRecords(PtBase& base, sqlite3* db, bool readOnly) { return PtStoreLoader(base, db, readOnly).Run(); }
