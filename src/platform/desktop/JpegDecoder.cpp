#include "platform/desktop/JpegDecoder.h"

#include <fmt/format.h>

#include <csetjmp>
#include <cstdio>

// The decoder's headers need the definitions of stdio before them.
#include <jerror.h>
#include <jpeglib.h>

namespace solvanta::platform {
namespace {

// The decoder reports errors by calling back; this one jumps out of it, as it expects, and keeps the words.
struct JpegErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = "";
    bool cutOff = false;
    bool tooManyScans = false;
};

JpegErrors& ErrorsOf(j_common_ptr info) {
    return *reinterpret_cast<JpegErrors*>(info->err);
}

[[noreturn]] void JpegFail(j_common_ptr info) {
    JpegErrors& errors = ErrorsOf(info);
    (*info->err->format_message)(info, errors.message);
    std::longjmp(errors.jump, 1);
}

// Warnings are not printed; the only one that matters is the end of the data, after which the decoder would
// make up the rest of the picture.
void JpegWarn(j_common_ptr info, int level) {
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) ErrorsOf(info).cutOff = true;
}

// The decoder calls this before every piece of input that it takes, so it sees each scan as it starts.
void WatchJpegScans(j_common_ptr info) {
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number <= static_cast<int>(MaxJpegScans)) return;
    ErrorsOf(info).tooManyScans = true;
    std::longjmp(ErrorsOf(info).jump, 1);
}

// Owns the decoder's state, so that it is freed however the decoding ends.
class JpegReader {
public:
    JpegReader() {
        info.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = JpegFail;
        errors.manager.emit_message = JpegWarn;
        progress.progress_monitor = WatchJpegScans;
    }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    ~JpegReader() {
        if (created) jpeg_destroy_decompress(&info);
    }

    // Only plain values live in this frame, as a jump out of the decoder skips their destructors.
    bool Read(std::string_view bytes, PictureSize declared, Bitmap& bitmap) {
        if (setjmp(errors.jump)) return false;
        jpeg_create_decompress(&info);
        created = true;
        info.progress = &progress;
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                     static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&info, TRUE);
        if (!PictureSize{static_cast<int>(info.image_width), static_cast<int>(info.image_height)}.Fits(
                declared)) {
            std::snprintf(errors.message, sizeof errors.message, "its frame is larger than its header says");
            return false;
        }
        info.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&info);
        bitmap = Bitmap(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = reinterpret_cast<JSAMPROW>(&bitmap.At(0, static_cast<int>(info.output_scanline)));
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        return !errors.cutOff;
    }

    std::string Refusal() const {
        if (errors.tooManyScans) return fmt::format("it has more than {} scans", MaxJpegScans);
        if (errors.cutOff) return "it is cut off";
        return fmt::format("the decoder finds it damaged: {}", errors.message);
    }

private:
    jpeg_decompress_struct info{};
    JpegErrors errors;
    jpeg_progress_mgr progress{};
    bool created = false;
};

}  // namespace

DecodedPicture DecodeJpeg(std::string_view bytes, PictureSize declared) {
    JpegReader reader;
    Bitmap bitmap;
    if (!reader.Read(bytes, declared, bitmap)) return {.refusal = reader.Refusal()};
    return {.bitmap = std::move(bitmap)};
}

}  // namespace solvanta::platform
