// exchange_files -- the files the two programs leave for each other.
//
// pagefetch answers sizetags only through these files, and the FTP client
// reads its script and writes its transcript under the last two; both
// programs and the work-file guard take the names from here.
#pragma once

namespace common {

inline constexpr const char* kReceiveFileName = "pagefetch.dummys";
inline constexpr const char* kResponseFileName = "pagefetch.dummy";
inline constexpr const char* kFirstResponseFileName = "pagefetch.original";
inline constexpr const char* kDefaultTargetFileName = "pagefetch.out";
inline constexpr const char* kRedirectionFileName = "pagefetch.redirected";
inline constexpr const char* kModificationFileName = "pagefetch.modified";
/// A busy server's wait before it is asked again, for sizetags to make:
/// the milliseconds (nothing when the server named no wait), then the
/// server ("http://" or "https://" and the host, a port included), each on
/// a line of its own.
inline constexpr const char* kRetryFileName = "pagefetch.retry";
/// Why a fetch got no answer, for sizetags to name: the kind ("host",
/// "connect", "secure", "time" or "send"), then the reason in words, each on
/// a line of its own.
inline constexpr const char* kFailureFileName = "pagefetch.failure";

/// Every file a pagefetch run may leave in its folder.
inline constexpr const char* kFetcherResultFiles[] = {
    kReceiveFileName,     kResponseFileName,     kFirstResponseFileName, kDefaultTargetFileName,
    kRedirectionFileName, kModificationFileName, kRetryFileName,         kFailureFileName};

/// pagefetch's exit code when it could not write one of these files (a full
/// disk, a name taken by a folder): the run told nothing about its link.
inline constexpr int kFetcherUnwrittenExit = 2;

inline constexpr const char* kFtpScriptFileName = "SIZETAGS.FTP";
inline constexpr const char* kFtpTranscriptFileName = "SIZETAGS.TMP";

/// The script and the transcript of an FTP probe.
inline constexpr const char* kFtpWorkFiles[] = {kFtpScriptFileName, kFtpTranscriptFileName};

}  // namespace common
