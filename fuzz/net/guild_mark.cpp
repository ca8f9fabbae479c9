// Feeds arbitrary bytes to the guild-mark downloader (mark index, mark blocks, symbols, and the
// handshake, phase and ping records), to the mark uploader, and to the atlas block decoder. The
// first byte picks the downloader's job; the rest is the mark server's byte stream, and also a
// compressed block for atlas 0. Files go to the process's scratch folder, which the run enters:
// give the corpus folders as absolute paths.
#include "FuzzScratch.h"
#include "gamedata/GuildMarkImage.h"
#include "gamedata/GuildMarkManager.h"
#include "net/GuildMarkDownloader.h"
#include "net/GuildMarkUploader.h"
#include "pack/LZO.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (FILE* sink = std::fopen("/dev/null", "w"))
        stderr = sink;
    CFuzzScratch::Enter();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static CLZO lzo;
    static CGuildMarkManager manager;
    const uint8_t selector = data[0];
    const auto job = (selector & 1) ? CGuildMarkDownloader::JOB_RECV_SYMBOL : CGuildMarkDownloader::JOB_RECV_MARK;
    ++data;
    --size;

    CGuildMarkDownloader downloader;
    downloader.SetSendBufferSize(65536);
    if (downloader.PushRecvBytes(data, static_cast<int>(std::min<std::size_t>(size, 655360))))
        downloader.ReplayBufferedRecords(job, {1, 7});

    CGuildMarkUploader uploader;
    uploader.PushRecvBytes(data, static_cast<int>(std::min<std::size_t>(size, 1024)));
    uploader.ReplayBufferedRecords((selector & 2) ? CGuildMarkUploader::SEND_TYPE_SYMBOL
                                                  : CGuildMarkUploader::SEND_TYPE_MARK);

    if (CGuildMarkImage* image = manager.GetImage(0))
        image->CopyBlockFromCompressedData(selector % guildmark::kBlockCount, data, size);
    return 0;
}
