#include "platform/MessageService.h"

IMessageService::~IMessageService() = default;
