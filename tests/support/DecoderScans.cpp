#include "support/DecoderScans.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace solvanta::test {
namespace {

constexpr unsigned long LargestPixels = 1 << 22;

struct ScanErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
};

[[noreturn]] void StopReading(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ScanErrors*>(info->err)->jump, 1);
}

void IgnoreWarning(j_common_ptr, int) {}

// Only plain values live here, as the jump out of the decoder skips destructors.
bool CountScans(jpeg_decompress_struct& info, std::string_view bytes, ScanErrors& errors, size_t& scans) {
    if (setjmp(errors.jump)) return false;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (static_cast<unsigned long>(info.image_width) * info.image_height > LargestPixels) return false;
    // Buffered, the decoder takes in every scan before it is asked for any pixels.
    info.buffered_image = TRUE;
    jpeg_start_decompress(&info);
    while (jpeg_consume_input(&info) != JPEG_REACHED_EOI) {
    }
    scans = static_cast<size_t>(info.input_scan_number);
    return true;
}

}  // namespace

std::optional<size_t> DecoderScans(std::string_view bytes) {
    jpeg_decompress_struct info{};
    ScanErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = StopReading;
    errors.manager.emit_message = IgnoreWarning;
    jpeg_create_decompress(&info);
    size_t scans = 0;
    const bool read = CountScans(info, bytes, errors, scans);
    jpeg_destroy_decompress(&info);
    return read ? std::optional(scans) : std::nullopt;
}

}  // namespace solvanta::test
