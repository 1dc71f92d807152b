/*
 * Turns a caught exception into one Chinese message. UserMessage first separates the engine's
 * errors from all others. For an engine error it joins the recorded places into a path and adds
 * the reason, which Reason chooses by the error's dynamic type. The helpers translate by fixed
 * tables and switches, and mostly fall back to the original words or the bare number where they
 * have no translation.
 */
#include "framework/user_message.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <new>
#include <regex>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/gfx/image.h"

namespace QuillFramework {
namespace {

using engine::SyntaxError;

std::string Action(const std::string& action) {
  // The size must follow the rows: one row too many does not compile, and one too few leaves a
  // pair of empty texts at the end.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 15> kVerbs = {{
      {"open", "打开"},
      {"read", "读取"},
      {"write", "写入"},
      {"replace", "替换"},
      {"remove", "删除"},
      {"create the folder", "创建文件夹"},
      {"list the folder", "列出文件夹"},
      {"read the size", "读取大小"},
      {"follow the link", "找到链接的目标"},
      {"use the name", "使用这个名字"},
      {"flush to disk", "写入磁盘"},
      {"use the archive", "使用压缩包"},
      {"start", "启动"},
      {"make a pipe", "创建管道"},
      {"restart", "重新启动"},
  }};
  // The whole text must match, so an action with a new wording needs a row of its own; without
  // one, its English words appear inside the Chinese sentence.
  for (const auto& [english, chinese] : kVerbs)
    if (english == action) return std::string(chinese);
  return action;
}

// Every error number of the system, in the words of the system's own table.
std::string ErrorNumberReason(int number) {
  // Constants that share a number need only one row. On Linux, EWOULDBLOCK is EAGAIN and
  // EOPNOTSUPP is ENOTSUP, so those names are covered without being listed.
  static const std::pair<int, const char*> kReasons[] = {
      {EPERM, "不允许这样操作"},
      {ENOENT, "文件或文件夹不存在"},
      {ESRCH, "没有这个进程"},
      {EINTR, "操作被中断"},
      {EIO, "读写设备时出错"},
      {ENXIO, "设备或地址不存在"},
      {E2BIG, "参数太长"},
      {ENOEXEC, "不是可以运行的程序"},
      {EBADF, "文件描述符无效"},
      {ECHILD, "没有子进程"},
      {EAGAIN, "资源暂时不可用，请稍后再试"},
      {ENOMEM, "内存不足"},
      {EACCES, "没有权限"},
      {EFAULT, "地址无效"},
      {ENOTBLK, "需要块设备"},
      {EBUSY, "设备或资源正在使用中"},
      {EEXIST, "文件已经存在"},
      {EXDEV, "不能跨文件系统移动"},
      {ENODEV, "设备不存在"},
      {ENOTDIR, "不是文件夹"},
      {EISDIR, "是文件夹，不是文件"},
      {EINVAL, "参数无效"},
      {ENFILE, "系统打开的文件太多"},
      {EMFILE, "打开的文件太多"},
      {ENOTTY, "设备不支持这种控制操作"},
      {ETXTBSY, "文件正被运行的程序使用"},
      {EFBIG, "文件太大"},
      {ENOSPC, "磁盘空间不足"},
      {ESPIPE, "不能在这里定位"},
      {EROFS, "文件系统是只读的"},
      {EMLINK, "链接太多"},
      {EPIPE, "管道的另一端已经关闭"},
      {EDOM, "数值参数超出定义域"},
      {ERANGE, "数值结果超出范围"},
      {EDEADLK, "会造成死锁"},
      {ENAMETOOLONG, "文件名太长"},
      {ENOLCK, "没有可用的锁"},
      {ENOSYS, "系统不支持这个功能"},
      {ENOTEMPTY, "文件夹不是空的"},
      {ELOOP, "符号链接的层数太多"},
      {ENOMSG, "没有所需类型的消息"},
      {EIDRM, "标识符已被删除"},
      {ECHRNG, "通道号超出范围"},
      {EL2NSYNC, "第 2 层不同步"},
      {EL3HLT, "第 3 层已停止"},
      {EL3RST, "第 3 层已重置"},
      {ELNRNG, "链接号超出范围"},
      {EUNATCH, "没有连接协议驱动程序"},
      {ENOCSI, "没有可用的通道结构"},
      {EL2HLT, "第 2 层已停止"},
      {EBADE, "交换无效"},
      {EBADR, "请求描述符无效"},
      {EXFULL, "交换已满"},
      {ENOANO, "没有可用的节点"},
      {EBADRQC, "请求码无效"},
      {EBADSLT, "槽位无效"},
      {EBFONT, "字体文件格式不正确"},
      {ENOSTR, "设备不是流"},
      {ENODATA, "没有可用的数据"},
      {ETIME, "计时器已到期"},
      {ENOSR, "流资源不足"},
      {ENONET, "机器不在网络上"},
      {ENOPKG, "没有安装所需的软件包"},
      {EREMOTE, "对象在远程"},
      {ENOLINK, "链接已断开"},
      {EADV, "通告错误"},
      {ESRMNT, "挂载错误"},
      {ECOMM, "发送时通信出错"},
      {EPROTO, "协议错误"},
      {EMULTIHOP, "尝试了多跳"},
      {EDOTDOT, "远程文件系统错误"},
      {EBADMSG, "消息无效"},
      {EOVERFLOW, "数值太大，超出数据类型的范围"},
      {ENOTUNIQ, "名字在网络上不唯一"},
      {EBADFD, "文件描述符状态不对"},
      {EREMCHG, "远程地址已改变"},
      {ELIBACC, "无法访问所需的共享库"},
      {ELIBBAD, "共享库已损坏"},
      {ELIBSCN, "程序文件中的库段已损坏"},
      {ELIBMAX, "链接的共享库太多"},
      {ELIBEXEC, "不能直接运行共享库"},
      {EILSEQ, "字节序列不是有效的字符"},
      {ERESTART, "被中断的系统调用需要重新开始"},
      {ESTRPIPE, "流管道出错"},
      {EUSERS, "用户太多"},
      {ENOTSOCK, "不是套接字"},
      {EDESTADDRREQ, "需要目标地址"},
      {EMSGSIZE, "消息太长"},
      {EPROTOTYPE, "协议与套接字类型不符"},
      {ENOPROTOOPT, "协议选项不可用"},
      {EPROTONOSUPPORT, "不支持这个协议"},
      {ESOCKTNOSUPPORT, "不支持这种套接字类型"},
      {ENOTSUP, "不支持这种操作"},
      {EPFNOSUPPORT, "不支持这个协议族"},
      {EAFNOSUPPORT, "协议不支持这种地址族"},
      {EADDRINUSE, "地址已被占用"},
      {EADDRNOTAVAIL, "无法使用所要求的地址"},
      {ENETDOWN, "网络已断开"},
      {ENETUNREACH, "网络不可达"},
      {ENETRESET, "网络连接被重置"},
      {ECONNABORTED, "连接被中止"},
      {ECONNRESET, "连接被对方重置"},
      {ENOBUFS, "缓冲区空间不足"},
      {EISCONN, "已经连接"},
      {ENOTCONN, "没有连接"},
      {ESHUTDOWN, "连接已关闭，不能再发送"},
      {ETOOMANYREFS, "引用太多"},
      {ETIMEDOUT, "连接超时"},
      {ECONNREFUSED, "连接被拒绝"},
      {EHOSTDOWN, "主机已关闭"},
      {EHOSTUNREACH, "找不到通往主机的路由"},
      {EALREADY, "操作已经在进行"},
      {EINPROGRESS, "操作正在进行"},
      {ESTALE, "文件句柄已失效"},
      {EUCLEAN, "文件系统结构需要清理"},
      {ENOTNAM, "不是命名类型的文件"},
      {ENAVAIL, "没有可用的信号量"},
      {EISNAM, "是命名类型的文件"},
      {EREMOTEIO, "远程读写出错"},
      {EDQUOT, "超出磁盘配额"},
      {ENOMEDIUM, "没有找到介质"},
      {EMEDIUMTYPE, "介质类型不对"},
      {ECANCELED, "操作已取消"},
      {ENOKEY, "没有所需的密钥"},
      {EKEYEXPIRED, "密钥已过期"},
      {EKEYREVOKED, "密钥已被吊销"},
      {EKEYREJECTED, "密钥被拒绝"},
      {EOWNERDEAD, "持有者已终止"},
      {ENOTRECOVERABLE, "状态无法恢复"},
      {ERFKILL, "无线开关已关闭，无法操作"},
      {EHWPOISON, "内存页有硬件错误"},
  };
  for (const auto& [known, reason] : kReasons)
    if (known == number) return reason;
  // Zero and numbers without a row end here, and the number is kept so that the error can still be
  // looked up.
  return fmt::format("系统错误（错误号 {}）", number);
}

// For the action "open", the subject "a.json" and ENOENT the result is "a.json：无法打开：文件或文件夹不存在".
std::string SystemReason(const engine::SystemError& error) {
  // The system looks for a program to start the way it looks for a file.
  const std::string reason = error.action() == "start" && error.errorNumber() == ENOENT
                                 ? "找不到这个程序"
                                 : ErrorNumberReason(error.errorNumber());
  const std::string what = fmt::format("无法{}：{}", Action(error.action()), reason);
  // Without a subject the separator is left out too, so the message does not begin with a colon.
  return error.subject().empty() ? what : error.subject() + "：" + what;
}

// The standard library's own errors, such as those of std::filesystem.
std::string StandardSystemReason(const std::system_error& error) {
  // A number has a meaning only within its category. The table of error numbers fits the generic
  // and system categories; for another one, such as that of iostreams, the same value means
  // something else, so its name is shown beside the number.
  const std::error_category& category = error.code().category();
  const std::string reason =
      category == std::generic_category() || category == std::system_category()
          ? ErrorNumberReason(error.code().value())
          : fmt::format("系统错误（{}，编号 {}）", category.name(), error.code().value());
  // Only the filesystem's errors carry paths, and even they may have none; in both cases the
  // reason stands alone.
  const auto* file = dynamic_cast<const std::filesystem::filesystem_error*>(&error);
  if (!file || file->path1().empty()) return reason;
  std::string paths = file->path1().string();
  // Operations on two files, such as a rename or a copy, can report both, and the user needs to
  // see source and target.
  if (!file->path2().empty()) paths += "、" + file->path2().string();
  return paths + "：" + reason;
}

// The readers name a few shapes of value.
std::string Shape(const std::string& english) {
  static const std::pair<const char*, const char*> kShapes[] = {
      {"an integer", "整数"},
      {"a text", "文本"},
      {"a list", "列表"},
      {"an object", "对象"},
      {"a map", "地图"},
      {"a number", "数字"},
      {"true or false", "true 或 false"},
      {"a 32-bit integer", "32 位整数"},
      {"a 32-bit number", "32 位数字"},
      {"a list of up to four numbers", "最多四个数字的列表"},
  };
  // Fixed phrases are compared before the patterns are tried, which spares the common shapes a
  // regular expression.
  for (const auto& [from, to] : kShapes)
    if (english == from) return to;
  // The patterns are compiled once, on the first call that gets this far. "an integer from -5 to
  // 10" becomes "-5 到 10 之间的整数". The last row swaps its groups, because the Chinese phrase names
  // the separator before the count.
  static const std::pair<std::regex, const char*> kCounted[] = {
      {std::regex("an integer from (-?\\d+) to (\\d+)"), "$1 到 $2 之间的整数"},
      {std::regex("a list of (\\d+) numbers"), "$1 个数字的列表"},
      {std::regex("a list of (\\d+)"), "$1 项的列表"},
      {std::regex("(\\d+) parts joined by \"(.)\""), "用“$2”连接的 $1 段"},
  };
  // regex_match needs the whole text to fit, so "a list of 3 numbers" cannot be taken for the
  // shorter "a list of 3", and the order of those rows does not matter.
  for (const auto& [pattern, to] : kCounted)
    if (std::regex_match(english, pattern)) return std::regex_replace(english, pattern, to);
  return english;  // a value as it stands in the file
}

std::string SyntaxWhat(const SyntaxError& error) {
  using Kind = SyntaxError::Kind;
  // There is no default label, so a compiler that warns about unhandled enumerators can point at a
  // new kind. At run time such a kind would leave the switch as Other does and be reported by its
  // code.
  switch (error.kind()) {
    case Kind::Malformed:
      return "格式不正确";
    case Kind::Unfinished:
      return "内容不完整";
    case Kind::Unclosed:
      return "标记没有结束";
    case Kind::ExtraText:
      return "结尾后还有多余的内容";
    case Kind::Mismatched:
      return "结束标记与开始标记不一致";
    case Kind::BadCharacter:
      return "含有不允许的字符";
    case Kind::NotUtf8:
      // This is the one kind whose message uses detail().
      return fmt::format("字节 {} 不是 UTF-8 编码的文字；请把文件存为 UTF-8", error.detail());
    case Kind::TooDeep:
      return "嵌套太深";
    case Kind::DuplicateAttribute:
      return "同一个属性写了两次";
    case Kind::UndefinedEntity:
      return "引用了没有定义的实体（XML 只认识 &amp; &lt; &gt; &quot; &apos;）";
    case Kind::RecursiveEntity:
      return "实体引用了它自己";
    case Kind::EntityNotAllowed:
      return "这里不能引用这种实体";
    case Kind::UnbalancedEntity:
      return "实体里的标记没有在实体内结束";
    case Kind::ExternalEntity:
      return "无法读取外部实体";
    case Kind::EntityTooLarge:
      return "实体展开后过大";
    case Kind::MisplacedDeclaration:
      return "XML 声明只能在文件的最开头";
    case Kind::BadDeclaration:
      return "XML 声明写得不正确";
    case Kind::UnknownEncoding:
      return "声明了不认识的编码";
    case Kind::WrongEncoding:
      return "内容与声明的编码不符";
    case Kind::BadPublicId:
      return "公共标识符里有不允许的字符";
    case Kind::NotStandalone:
      return "声明为独立的文件却依赖外部的定义";
    case Kind::BadNamespace:
      return "命名空间的前缀用得不正确";
    case Kind::NumberTooLarge:
      return "数字太大";
    case Kind::TooLarge:
      return "文字、名字或列表太长";
    case Kind::NoMemory:
      return "内存不足";
    case Kind::ReaderFault:
      return "读取程序内部出错";
    case Kind::Other:
      break;
  }
  // The reader's own words for it are in the log.
  return fmt::format("读取程序报告了未知的错误（错误码 {}）", error.code());
}

std::string SyntaxReason(const SyntaxError& error) {
  return fmt::format("第 {} 行第 {} 列：不是有效的 {}：{}", error.line(), error.column(),
                     error.format(), SyntaxWhat(error));
}

std::string PictureReason(const engine::PictureError& error) {
  using Kind = engine::PictureError::Kind;
  // Every case returns, so the line after the switch serves only a kind that has no case here; it
  // then shows the error's own reason.
  switch (error.kind()) {
    case Kind::Empty:
      return "不是图片：文件是空的";
    case Kind::NoPicture:
      return "不是图片：只能用 PNG、JPEG 或 SVG 图片";
    case Kind::BadSize:
      return fmt::format("图片不能是 {} × {} 像素", error.width(), error.height());
    case Kind::Truncated:
      return fmt::format("图片无法解码：{} 文件不完整，在图片结束之前就断了", error.format());
    case Kind::Undecodable:
      return fmt::format("图片无法解码：{} 文件已损坏", error.format());
  }
  return error.reason();
}

// Gives the reason alone; UserMessage puts the places in front. The first cast that succeeds
// decides, so a class derived from one of these must be tested before its base to get words of its
// own.
std::string Reason(const engine::Error& error) {
  if (const auto* system = dynamic_cast<const engine::SystemError*>(&error))
    return SystemReason(*system);
  if (const auto* syntax = dynamic_cast<const SyntaxError*>(&error)) return SyntaxReason(*syntax);
  // Both sides pass through Shape: "an integer" expected and "a text" found give "应为整数，却是文本". A
  // found value that is no known shape is quoted unchanged.
  if (const auto* value = dynamic_cast<const engine::UnexpectedValue*>(&error))
    return fmt::format("应为{}，却是{}", Shape(value->expected()), Shape(value->found()));
  if (const auto* missing = dynamic_cast<const engine::MissingMember*>(&error))
    return fmt::format("缺少“{}”", missing->key());
  if (const auto* duplicate = dynamic_cast<const engine::DuplicateEntry*>(&error))
    return fmt::format("“{}”出现了不止一次", duplicate->key());
  if (const auto* picture = dynamic_cast<const engine::PictureError*>(&error))
    return PictureReason(*picture);
  return error.reason();  // the program's own words, which are Chinese where a tool forms them
}

}  // namespace

std::string UserMessage(const std::exception& error) {
  // Engine errors are picked out first because the places are read from them alone.
  const auto* known = dynamic_cast<const engine::Error*>(&error);
  if (!known) {
    if (const auto* system = dynamic_cast<const std::system_error*>(&error))
      return StandardSystemReason(*system);
    // The standard leaves the text of what() to the library, so this case gets fixed words.
    if (dynamic_cast<const std::bad_alloc*>(&error)) return "内存不足";
    return error.what();
  }
  std::string text;
  // The places are joined in the order given. The names "a.json" and "rows", then item 3, then the
  // name "id" become "a.json：rows[3]：id".
  for (const engine::Error::Place& place : known->places()) {
    // An empty name marks a place as a list item. Its index follows the preceding name directly,
    // without a colon.
    if (place.name.empty()) {
      text += fmt::format("[{}]", place.item);
    } else {
      // The separator goes before every name but the first piece of the path.
      if (!text.empty()) text += "：";
      text += place.name;
    }
  }
  // An error without places shows its reason only, with no colon before it.
  return text.empty() ? Reason(*known) : text + "：" + Reason(*known);
}

}  // namespace QuillFramework
