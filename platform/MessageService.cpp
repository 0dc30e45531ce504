#include "platform/MessageService.h"

namespace {
IMessageService *g_service = nullptr;
}

IMessageService::~IMessageService() = default;

IMessageService *messageService()
{
    return g_service;
}

void setMessageService(IMessageService *service)
{
    g_service = service;
}
