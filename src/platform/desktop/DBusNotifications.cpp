/*
 * Sends each due reminder as a Notify call over a private session bus connection, without waiting
 * for the answer. The pending call is kept because its reply carries the id by which the reminder
 * can later be closed. Withdrawing moves these calls from one list to the other, and each Poll
 * closes those whose answer has come. A call sits in just one of the two lists, which holds its
 * reference until it is released.
 */
#include "platform/desktop/DBusNotifications.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <utility>

namespace solvanta::platform {
namespace {

constexpr char ServiceName[] = "org.freedesktop.Notifications";
constexpr char ServicePath[] = "/org/freedesktop/Notifications";
constexpr char DesktopEntryHint[] = "desktop-entry";
constexpr dbus_int32_t DefaultLifetime = -1;

using Message = std::unique_ptr<DBusMessage, decltype(&dbus_message_unref)>;

Message NewCall(const char* method) {
    // The service's name doubles as its interface name. Sending takes a reference of its own, so
    // the caller may drop the message right afterwards.
    return {dbus_message_new_method_call(ServiceName, ServicePath, ServiceName, method), dbus_message_unref};
}

// The library aborts on a text that is no UTF-8, and these may come from a downloaded table.
void AppendText(DBusMessageIter& arguments, const std::string& text) {
    // An invalid text goes out empty, so that the call still has all its arguments.
    const char* letters = dbus_validate_utf8(text.c_str(), nullptr) ? text.c_str() : "";
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &letters);
}

void AppendEmptyList(DBusMessageIter& arguments, const char* elementType) {
    DBusMessageIter list;
    dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, elementType, &list);
    dbus_message_iter_close_container(&arguments, &list);
}

void AppendTextHint(DBusMessageIter& arguments, const char* name, const std::string& text) {
    DBusMessageIter hints, hint, value;
    // The hints are a dictionary, on the wire an array of string and variant pairs; the containers
    // must be closed from the innermost outwards.
    dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "{sv}", &hints);
    dbus_message_iter_open_container(&hints, DBUS_TYPE_DICT_ENTRY, nullptr, &hint);
    dbus_message_iter_append_basic(&hint, DBUS_TYPE_STRING, &name);
    dbus_message_iter_open_container(&hint, DBUS_TYPE_VARIANT, DBUS_TYPE_STRING_AS_STRING, &value);
    AppendText(value, text);
    dbus_message_iter_close_container(&hint, &value);
    dbus_message_iter_close_container(&hints, &hint);
    dbus_message_iter_close_container(&arguments, &hints);
}

// 0 when the service refused.
dbus_uint32_t IdFrom(DBusPendingCall* call) {
    // A reply can be taken only once. An error reply has no number to read, so the id stays 0.
    const Message reply(dbus_pending_call_steal_reply(call), dbus_message_unref);
    dbus_uint32_t id = 0;
    if (reply) dbus_message_get_args(reply.get(), nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
    return id;
}

}  // namespace

std::string DBusNotifications::SessionBus() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS")) return address;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // With XDG_RUNTIME_DIR at /run/user/1000 this gives unix:path=/run/user/1000/bus.
    return runtime ? "unix:path=" + std::string(runtime) + "/bus" : "";
}

DBusNotifications::~DBusNotifications() {
    if (!bus) return;
    WithdrawShown();
    // What is left here has no id to close by, so its calls are only cancelled and released.
    for (DBusPendingCall* unanswered : withdrawn) {
        dbus_pending_call_cancel(unanswered);
        dbus_pending_call_unref(unanswered);
    }
    // Sending merely queues a message, so the last closing calls must be written out before the
    // connection goes.
    dbus_connection_flush(bus);
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
}

void DBusNotifications::Poll() {
    Notifications::Poll();
    if (!bus) return;
    // A timeout of 0 keeps the frame from waiting on the bus.
    dbus_connection_read_write_dispatch(bus, 0);
    CloseAnswered();
}

void DBusNotifications::Show(const Notification& notification, const NotificationChannel& channel) {
    if (!Connect()) return;
    const dbus_uint32_t replacesNone = 0;
    const Message call = NewCall("Notify");
    DBusMessageIter arguments;
    // The service expects exactly this order and these types: name, replaced id, icon, title,
    // text, actions, hints, lifetime.
    dbus_message_iter_init_append(call.get(), &arguments);
    AppendText(arguments, channel.name);
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &replacesNone);
    AppendText(arguments, identity.icon);
    AppendText(arguments, notification.title);
    AppendText(arguments, notification.text);
    AppendEmptyList(arguments, "s");  // Actions.
    AppendTextHint(arguments, DesktopEntryHint, identity.entry);
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &DefaultLifetime);

    DBusPendingCall* answer = nullptr;
    // No timeout, since a late answer is still needed for its id. The answer stays null when the
    // connection is already lost.
    dbus_connection_send_with_reply(bus, call.get(), &answer, DBUS_TIMEOUT_INFINITE);
    if (answer) shown.push_back(answer);
}

void DBusNotifications::WithdrawShown() {
    withdrawn.insert(withdrawn.end(), shown.begin(), shown.end());
    shown.clear();
    CloseAnswered();
}

void DBusNotifications::CloseAnswered() {
    // Answered calls are released and dropped from the list, and the rest wait for a later Poll.
    std::erase_if(withdrawn, [this](DBusPendingCall* answer) {
        if (!dbus_pending_call_get_completed(answer)) return false;
        if (const dbus_uint32_t id = IdFrom(answer)) {
            const Message call = NewCall("CloseNotification");
            dbus_message_append_args(call.get(), DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
            dbus_connection_send(bus, call.get(), nullptr);
        }
        dbus_pending_call_unref(answer);
        return true;
    });
}

// Not before the first reminder is due, which in most runs is never.
bool DBusNotifications::Connect() {
    if (bus || busAddress.empty()) return bus != nullptr;
    // Only a private connection may be closed by its user; a shared one belongs to the library.
    bus = dbus_connection_open_private(busAddress.c_str(), nullptr);
    if (bus && !dbus_bus_register(bus, nullptr)) {
        dbus_connection_close(bus);
        // Back to null, so that the next reminder tries again.
        dbus_connection_unref(std::exchange(bus, nullptr));
    }
    return bus != nullptr;
}

}  // namespace solvanta::platform
