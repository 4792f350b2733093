// Lets a struct list its stored fields once, in order. Their names are the JSON keys; RecordJson.h reads
// and writes them.
//
//     struct MovePriceInfo {
//         int type = 0;
//         int price = 0;
//         RECORD_FIELDS(type, price)
//     };
//
// A field is a bool, number, enumeration, string, Json or record, or a vector or optional of those.
#pragma once

#define RECORD_NAMES(...) #__VA_ARGS__

#define RECORD_FIELDS(...)                               \
    template <class Visitor>                             \
    void VisitFields(Visitor& visitor) {                 \
        visitor(RECORD_NAMES(__VA_ARGS__), __VA_ARGS__); \
    }

// For a derived record: the fields of its base come first.
#define RECORD_FIELDS_AFTER(Base, ...)                   \
    template <class Visitor>                             \
    void VisitFields(Visitor& visitor) {                 \
        Base::VisitFields(visitor);                      \
        visitor(RECORD_NAMES(__VA_ARGS__), __VA_ARGS__); \
    }
